/*
 * Makes up nicknames by joining one random word from each of two lists in the player's language,
 * and checks text that players write themselves.
 */
#include "server/model/Nicknames.h"

#include "server/model/Rules.h"

#include <QRandomGenerator>
#include <QRegularExpression>

namespace Server {
namespace {

// Words are parted by exactly one space: a second one would make Pick's split yield an empty word.
constexpr Message FirstWords{
    "清风 明月 松间 竹林 云水 听雨 踏雪 南山 江畔 溪边 月下 青山",
    "清風 明月 松間 竹林 雲水 聽雨 踏雪 南山 江畔 溪邊 月下 青山",
    "Quiet Bold Patient Swift Merry Clever Gentle Steady Jade Misty Amber Wise",
    "Thanh Bạch Kim Ngọc Hồng Tiểu Phi Linh Vân Sơn Thiên Minh",
};
constexpr Message SecondWords{
    "棋客 隐士 书生 闲人 居士 行者 钓翁 游侠 琴师 茶友",
    "棋客 隱士 書生 閒人 居士 行者 釣翁 遊俠 琴師 茶友",
    "Crane Tiger Horse Dragon Panda Heron Phoenix Swallow Willow Scholar",
    "Hạc Hổ Mã Long Phượng Yến Tượng Ưng Lân Trúc",
};

QString Pick(const Message& words, Language language) {
    const QStringList list = words.In(language).split(' ');
    return list[QRandomGenerator::global()->bounded(list.size())];
}

} // namespace

QString RandomNickname(Language language) {
    // Chinese words are joined without a space, the others with one.
    const bool chinese = language == Language::zh || language == Language::zht;
    return Pick(FirstWords, language) + (chinese ? "" : " ") + Pick(SecondWords, language);
}

bool IsPlainText(const QString& text) {
    // Needs one letter, digit, punctuation mark or symbol, so spaces alone fail; a line break or a
    // zero-width joiner fails through the second pattern.
    const QRegularExpression visible(R"([\p{L}\p{N}\p{P}\p{S}])");
    const QRegularExpression disturbing(R"([\p{Cc}\p{Cf}\p{Zl}\p{Zp}])");
    return text.contains(visible) && !text.contains(disturbing);
}

bool IsValidNickname(const QString& name) {
    return name.size() <= Rules::MaxNicknameLength && IsPlainText(name);
}

} // namespace Server
