/*
 * Checks the built-in data rather than code: the text tables of the languages must agree with the
 * English ones, and keys written in QML templates must have a text. TextsOf gathers a language's
 * tables into one map, Matches pulls placeholders or keys out of a text, and the tests compare the
 * resulting sets.
 */
#include "framework/json/Json.h"
#include "framework/store/UResources.h"
#include "support/Test.h"
#include "toolkit/Files.h"

#include <QDirIterator>
#include <QRegularExpression>

namespace {

/// Every text of a language, by "table: key".
QMap<QString, QString> TextsOf(const QString& language) {
    QMap<QString, QString> texts;
    QSet<QString> keys;
    for (const QString table : {"UITevloText", "ClientScriptText", "KeruText"}) {
        const TextAsset file = Tessel::Update::UResources::Load<TextAsset>(language + '/' + table).value();
        for (const JToken& text : JToken::Parse(file.Text()).AsObject()) {
            // A key must be unique across the tables, because loaded tables are merged and a later
            // one would replace the text. The failure is reported and the walk goes on.
            EXPECT_FALSE(keys.contains(text.Name())) << qPrintable(text.Name()) << " is in two tables";
            keys.insert(text.Name());
            texts.insert(table + ": " + text.Name(), text.AsString());
        }
    }
    return texts;
}

QSet<QString> Matches(const QString& pattern, const QString& text) {
    QSet<QString> found;
    // Takes the last captured group, or the whole match if the pattern has no group: "{0}" for a
    // placeholder, the bare name for a key.
    for (const QRegularExpressionMatch& match : QRegularExpression(pattern).globalMatch(text))
        found.insert(match.captured(match.lastCapturedIndex()));
    return found;
}

/// The literals given to `Assets.text`, or to a property named `key` or `…Key` other than those that name
/// a preference or a setting.
QSet<QString> KeysNamedIn(const QString& qml) {
    // A literal followed by + is only part of a key and is left out, as is an empty one.
    return Matches(R"re(\b(?!saveKey\b|configKey\b)(?:key|\w+Key)"?\s*:\s*"([^"]+)"(?!\s*\+))re", qml) +
           Matches(R"re(Assets\.text\("([^"]+)"\))re", qml);
}

using TextTables = Testing::Test;

TEST_F(TextTables, EveryLanguageHasEveryTextWithTheSamePlaceholders) {
    const QMap<QString, QString> english = TextsOf("en");
    ASSERT_FALSE(english.isEmpty());
    // fr is not in the list because it shows the English texts. en is, so that its own empty texts
    // are found.
    for (const QString language : {"en", "zh", "zht", "vi"}) {
        const QMap<QString, QString> texts = TextsOf(language);
        for (const QString& key : texts.keys())
            EXPECT_TRUE(english.contains(key)) << "en lacks " << qPrintable(key);
        for (const QString& key : english.keys()) {
            SCOPED_TRACE(qPrintable(language + '/' + key));
            EXPECT_FALSE(texts[key].isEmpty()) << "the text is missing";
            // Compared as sets, so a translation may reorder or repeat a placeholder but not drop
            // or add one.
            EXPECT_EQ(Matches(R"(\{\d+\})", texts[key]), Matches(R"(\{\d+\})", english[key]));
        }
    }
}

TEST_F(TextTables, EveryKeyThatATemplateNamesHasAText) {
    // Tries the patterns on a sample first: if they matched nothing, the scan below would pass
    // without checking anything. monkey is no key property, but the Assets.text call after it
    // counts.
    ASSERT_EQ(
        KeysNamedIn(
            R"(A { key: "a"; titleKey: "b"; saveKey: "c"; key: ""; key: "d" + 1; monkey: Assets.text("e") })"),
        (QSet<QString>{"a", "b", "e"}));

    QSet<QString> known;
    // Drops the table's name: "KeruText: a" becomes "a".
    for (const QString& entry : TextsOf("en").keys())
        known.insert(entry.section(": ", 1));
    for (QDirIterator files(":/assets", {"*.qml"}, QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();) {
        const QString file = files.next();
        for (const QString& key : KeysNamedIn(Toolkit::Files::Read(file).value()) - known)
            ADD_FAILURE() << qPrintable(file) << " names " << qPrintable(key) << ", which has no text";
    }
}

} // namespace
