#pragma once

#include <QString>

/// The plain preference store: one file in the data folder, saved at every change. A getter gives its
/// fallback for a key that is missing or holds another kind of value. Main thread only.
namespace Toolkit::Prefs {

QString GetString(const QString& key, const QString& fallback = {});
int GetInt(const QString& key, int fallback = 0);
float GetFloat(const QString& key, float fallback = 0);

void SetString(const QString& key, const QString& value);
void SetInt(const QString& key, int value);
void SetFloat(const QString& key, float value);

bool HasKey(const QString& key);
void DeleteKey(const QString& key);

QString FilePath();

} // namespace Toolkit::Prefs
