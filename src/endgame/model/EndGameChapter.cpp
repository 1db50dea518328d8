/*
 * Turns a chapter's JSON file into levels and keeps the player's progress as one number per
 * chapter in `UnlockedEndGame`. `Load` reads and parses the text, and `Create` builds the levels;
 * a bad entry throws there, so `Load` returns null rather than half a chapter. The progress
 * functions are static and need no loaded levels, which lets `EndGameLevel::Win` and the chapter
 * list work from a bare chapter number.
 */
#include "endgame/model/EndGameChapter.h"

#include "client/core/Client.h"
#include "framework/store/UResources.h"
#include "social/model/PlayerModule.h"
#include "toolkit/Log.h"

namespace Game {

using GameClient::Client;
using Tessel::Update::UResources;

std::shared_ptr<EndGameChapter> EndGameChapter::Load(int index) {
    const QString path = "Book/EndGame/" + QString::number(index);
    try {
        const std::optional<TextAsset> text = UResources::Load<TextAsset>(path);
        const std::optional<JArray> data = text ? JArray::Parse(text->Text()) : std::nullopt;
        if (!data)
            throw EndGameFormatError("No list of levels in " + path);
        return Create(index, data);
    } catch (const std::exception& error) {
        Toolkit::Log::Error("{0}: {1}", path, QString::fromStdString(error.what()));
        return nullptr;
    }
}

std::shared_ptr<EndGameChapter> EndGameChapter::Create(int index, const std::optional<JArray>& data) {
    std::shared_ptr<EndGameChapter> chapter(new EndGameChapter(index));
    if (!data)
        return chapter;
    int number = 1;
    for (const JToken& element : *data) {
        if (!element["FEN"].IsString())
            throw EndGameFormatError(QString("Level %1 has no position").arg(number));
        const QString name = element["name"].IsString() ? element["name"].AsString() : QString();
        chapter->levels.push_back(std::make_shared<EndGameLevel>(
            chapter, number++, name, element["FEN"].AsString(), element["moveList"].GetArray()));
    }
    // The count is final only after the loop. `Win` compares progress with it to decide when the
    // next chapter opens.
    for (const std::shared_ptr<EndGameLevel>& level : chapter->levels)
        level->_chapterSize = chapter->MaxIndex();
    return chapter;
}

std::shared_ptr<EndGameLevel> EndGameChapter::GetLevel(int index) const {
    // Numbers start at 1, the vector at 0: of three levels, 3 gives `levels[2]`, while 0 and 4
    // give null.
    return index >= 1 && index <= MaxIndex() ? levels[index - 1] : nullptr;
}

int EndGameChapter::CurrentIndexOf(int chapter) {
    const JToken stored = Client::Ins->Player->UnlockedEndGame[QString::number(chapter)];
    // With nothing stored, chapter 1 starts at 1 and the others at 0, locked.
    const int value = stored.IsValid() ? stored.OptInt() : chapter == 1 ? 1 : 0;
    return chapter == 1 ? std::max(value, 1) : value;
}

void EndGameChapter::SetCurrentIndexOf(int chapter, int value) {
    GameClient::PlayerModule& player = *Client::Ins->Player;
    player.UnlockedEndGame.Add(QString::number(chapter), value);
    player.SaveUnlockedEndGame(true);
}

} // namespace Game
