/*
 * Keeps named settings in one JSON object, held in memory and mirrored in a file. Getters and
 * setters reach it through Values, which loads the file when it is first needed. Set and DeleteKey
 * write the whole file back, but only when something changes. A stored value that does not convert
 * to the type asked for gives the caller's fallback.
 */
#include "toolkit/Prefs.h"

#include "framework/json/Json.h"
#include "toolkit/Files.h"
#include "toolkit/Log.h"

#include <QFile>

namespace Toolkit::Prefs {

namespace {

/// Keeps a file that cannot be understood for whoever wants to rescue it, beside any kept earlier.
void SetAside(const QString& path) {
    QString aside = path + ".damaged";
    // If "p.damaged" is taken, "p.damaged-2" is tried next, then "p.damaged-3", until a name is
    // free.
    for (int number = 2; QFile::exists(aside); ++number)
        aside = Format("{0}.damaged-{1}", path, number);
    if (QFile::rename(path, aside))
        Log::Warning("The preferences are damaged and were set aside as {0}", aside);
    else
        Log::Error("The preferences in {0} are damaged and cannot be set aside", path);
}

JObject ReadFile(const QString& path) {
    const JToken stored = JToken::OptParse(QString::fromUtf8(Files::Read(path).value_or("")));
    // A missing file is no damage, hence the second check. A damaged one must be moved before the
    // next Save replaces it.
    if (!stored.IsObject() && QFile::exists(path))
        SetAside(path);
    return stored.OptObject();
}

JObject Values() {
    static QString loadedPath;
    static JObject values;
    // Compares with the path used last, so a change of data folder takes effect at the next
    // access.
    if (const QString path = FilePath(); std::exchange(loadedPath, path) != path)
        values = ReadFile(path);
    return values;
}

void Save() {
    Files::Write(FilePath(), Values().ToFormatString().toUtf8());
}

void Set(const QString& key, const JToken& value) {
    if (Values()[key] == value)
        return;
    // The change is made through the object that Values returns and is read back by Save, so
    // copies of a JObject have to share their content.
    Values().Add(key, value);
    Save();
}

} // namespace

QString GetString(const QString& key, const QString& fallback) {
    return Values()[key].GetString().value_or(fallback);
}

int GetInt(const QString& key, int fallback) {
    return Values()[key].GetInt().value_or(fallback);
}

float GetFloat(const QString& key, float fallback) {
    return Values()[key].GetFloat().value_or(fallback);
}

void SetString(const QString& key, const QString& value) {
    Set(key, value);
}

void SetInt(const QString& key, int value) {
    Set(key, value);
}

void SetFloat(const QString& key, float value) {
    Set(key, value);
}

bool HasKey(const QString& key) {
    return Values().ContainsKey(key);
}

void DeleteKey(const QString& key) {
    if (!HasKey(key))
        return;
    // Checked above, so that deleting an absent key does not touch the file.
    Values().Remove(key);
    Save();
}

QString FilePath() {
    return Files::DataFolder() + "/preferences.json";
}

} // namespace Toolkit::Prefs
