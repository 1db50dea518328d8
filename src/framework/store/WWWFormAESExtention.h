#pragma once

#include "framework/store/AESUtil.h"
#include "framework/store/WWWForm.h"

/// Form fields enciphered with the build's AES key.
namespace Tessel::Security::WWWFormAESExtention {

inline void AddFieldAES(Http::WWWForm& form, const QString& field, const QString& value) {
    form.AddField(field, AESUtil::DefaultEncrypt(value));
}

/// Enciphers the field's name too.
inline void AddFieldAESAll(Http::WWWForm& form, const QString& field, const QString& value) {
    AddFieldAES(form, AESUtil::DefaultEncrypt(field), value);
}

} // namespace Tessel::Security::WWWFormAESExtention
