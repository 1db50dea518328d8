#pragma once

#include <QString>

namespace Tessel::Security {

/// The preference store with every key hashed and every value enciphered. Values are kept as text. A
/// getter gives `opt` when the value is missing, empty, does not decipher or does not read as its type.
class PrefstoreAES {
public:
    static void SetString(const QString& key, const QString& value);
    static void SetInt(const QString& key, int value);
    static void SetLong(const QString& key, qint64 value);
    static void SetFloat(const QString& key, float value);
    static void SetDouble(const QString& key, double value);
    static void SetBool(const QString& key, bool value);

    static QString GetString(const QString& key, const QString& opt = {});
    static int GetInt(const QString& key, int opt = 0);
    static qint64 GetLong(const QString& key, qint64 opt = 0);
    static float GetFloat(const QString& key, float opt = 0);
    static double GetDouble(const QString& key, double opt = 0);
    static bool GetBool(const QString& key, bool opt = false);
};

} // namespace Tessel::Security
