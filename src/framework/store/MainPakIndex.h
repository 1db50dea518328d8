#pragma once

#include "framework/json/Json.h"

namespace Tessel::Update {

/// The server's word that there is a new version of the whole app.
struct MainPakIndex {
    static MainPakIndex Read(const JObject& answer, int versionCode) {
        return {answer["Version"].OptInt(versionCode), answer["URL"].OptString(), answer["Info"].OptString()};
    }

    int Version = 10000;
    /// The page to download it from.
    QString URL = "http://192.168.0.2/MainDownload/110.apk";
    QString Info = "默认整包更新公告";
};

} // namespace Tessel::Update
