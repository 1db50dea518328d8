/*
 * Fills one shared table from JSON resources of the current language and looks up display texts in
 * it; tables add up until `UnLoad`, so their load order decides which text a repeated key keeps.
 */
#include "framework/text/LocalizedDict.h"

#include "framework/json/Json.h"
#include "framework/text/LResources.h"
#include "framework/text/LocalizedUtil.h"
#include "toolkit/Log.h"

LocalizedDict& LocalizedDict::Ins() {
    static LocalizedDict instance;
    return instance;
}

void LocalizedDict::Load(const QString& dictionaryPath) {
    const std::optional<TextAsset> asset = Tessel::Localization::LResources::Load<TextAsset>(dictionaryPath);
    // This failure and the next return before the table is touched, so texts loaded earlier stay.
    if (!asset)
        return Toolkit::Log::Error("没有找到当前语言对应的资源{0}", dictionaryPath);
    const std::optional<JObject> table = JToken::OptParse(asset->Text()).GetObject();
    if (!table)
        return Toolkit::Log::Error("The text table {0} is not a JSON object", dictionaryPath);

    for (const JToken& text : *table) {
        if (Dict.contains(text.Name()))
            Toolkit::Log::Error("发现重复的key{0},将替换该key对应的值", text.Name());
        Dict.insert(text.Name(), text.OptString());
    }
}

QString LocalizedDict::Localized(const QString& key, const QStringList& args) const {
    // Without arguments the text is not formatted, so a {0} in it stays as it is.
    const QString text = args.isEmpty() ? Dict.value(key) : Toolkit::FormatList(Dict.value(key), args);
    // An entry with an empty text counts as missing, just like an unknown key.
    if (!text.isEmpty())
        return LocalizedUtil::RecoverNewLine(text);
    Toolkit::Log::Error("没有找到相应的本地化字符串:{0}", key);
    return key;
}
