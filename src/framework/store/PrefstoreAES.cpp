#include "framework/store/PrefstoreAES.h"

#include "framework/json/Json.h"
#include "framework/store/AESUtil.h"
#include "framework/store/MD5Util.h"
#include "toolkit/Prefs.h"

namespace Tessel::Security {

void PrefstoreAES::SetString(const QString& key, const QString& value) {
    Toolkit::Prefs::SetString(MD5Util::GetMD5(key), AESUtil::DefaultEncrypt(value));
}

QString PrefstoreAES::GetString(const QString& key, const QString& opt) {
    const QString text =
        AESUtil::DefaultDecrypt(Toolkit::Prefs::GetString(MD5Util::GetMD5(key))).value_or("");
    return text.isEmpty() ? opt : text;
}

// Numbers and flags have the same plain text here as a token has.

void PrefstoreAES::SetInt(const QString& key, int value) {
    SetString(key, JToken(value).ToString());
}

void PrefstoreAES::SetLong(const QString& key, qint64 value) {
    SetString(key, JToken(value).ToString());
}

void PrefstoreAES::SetFloat(const QString& key, float value) {
    SetString(key, JToken(value).ToString());
}

void PrefstoreAES::SetDouble(const QString& key, double value) {
    SetString(key, JToken(value).ToString());
}

void PrefstoreAES::SetBool(const QString& key, bool value) {
    SetString(key, JToken(value).ToString());
}

int PrefstoreAES::GetInt(const QString& key, int opt) {
    return JToken(GetString(key)).OptInt(opt);
}

qint64 PrefstoreAES::GetLong(const QString& key, qint64 opt) {
    return JToken(GetString(key)).OptLong(opt);
}

float PrefstoreAES::GetFloat(const QString& key, float opt) {
    return JToken(GetString(key)).OptFloat(opt);
}

double PrefstoreAES::GetDouble(const QString& key, double opt) {
    return JToken(GetString(key)).OptDouble(opt);
}

bool PrefstoreAES::GetBool(const QString& key, bool opt) {
    return JToken(GetString(key)).OptBool(opt);
}

} // namespace Tessel::Security
