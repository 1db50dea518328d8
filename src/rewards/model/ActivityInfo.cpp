/*
 * Reads activities from JSON, writes them back under the same member names, and works out from the
 * clock whether they are running. InitInfo fills what the base class holds and the ActivityInfo
 * constructor adds its texts; ToJson mirrors both, so that a saved record can be read again. The
 * picture object is made while reading, but loading it waits for LoadTexture.
 */
#include "rewards/model/ActivityInfo.h"

#include "framework/store/WebAddress.h"
#include "rewards/model/CacheFile.h"
#include "toolkit/Log.h"
#include "toolkit/Time.h"

namespace GameClient {

namespace {

std::optional<QString> OptionalText(const JToken& value) {
    return value.GetString();
}

// Null keeps an absent text apart from an empty one when the record is read back.
JToken TextOrNull(const std::optional<QString>& text) {
    return text ? JToken(*text) : JToken(nullptr);
}

} // namespace

void ActivityInfoBase::InitInfo(const JObject& json) {
    ID = json["_id"].AsInt();
    Index = json["sortId"].AsInt();
    Version = json["version"].AsInt();
    Title = OptionalText(json["title"]);
    StartTime = json["beginTime"].AsLong();
    EndTime = json["endTime"].AsLong();
    const int type = json["gotoType"].OptInt(0);
    // Any other number, such as 3, becomes None, so the cast yields only declared values.
    GotoType = type == 1 || type == 2 ? static_cast<GoToType>(type) : GoToType::None;

    // The picture is fetched from the web only: an address of any other kind could read the device's files.
    const QString url = json["image"].OptString();
    if (url.isEmpty())
        return;
    // A refused address leaves AdvPic null, so ToJson writes a null image and the address does not
    // reach the cache.
    if (!Tessel::Http::WebAddress::IsHttp(QUrl(url))) {
        Toolkit::Log::Warning("The activity {0} names a picture that is not on the web", ID);
        return;
    }
    AdvPic = std::make_unique<Tessel::UI::DownloadTexture>(CacheFile::RootDir() + "Activity/", url);
}

JObject ActivityInfoBase::ToJson() const {
    return {{"_id", ID},
            {"sortId", Index},
            {"version", Version},
            {"title", TextOrNull(Title)},
            {"beginTime", StartTime},
            {"endTime", EndTime},
            {"image", AdvPic ? JToken(AdvPic->URL) : JToken(nullptr)},
            {"gotoType", int(GotoType)}};
}

bool ActivityInfoBase::IsBegin() const {
    const qint64 now = Toolkit::Time::UnixSeconds();
    // The end is exclusive: from 100 to 200, second 199 is inside and 200 is not. An end of 0
    // leaves the window open.
    return now >= StartTime && (EndTime == 0 || now < EndTime);
}

bool ActivityInfoBase::IsShow() const {
    return IsBegin() && _IsShow;
}

// Started is returned exactly when IsBegin is true; the two must keep the same bounds.
ActivityState ActivityInfoBase::GetState() const {
    const qint64 now = Toolkit::Time::UnixSeconds();
    if (now < StartTime)
        return ActivityState::Before;
    if (EndTime != 0 && now >= EndTime)
        return ActivityState::Ended;
    return ActivityState::Started;
}

ActivityInfo::ActivityInfo(const JObject& json) {
    InitInfo(json);
    Content = OptionalText(json["content"]);
    GotoViewName = OptionalText(json["gotoViewName"]);
    GotoViewArgs = OptionalText(json["gotoViewArgs"]);
}

JObject ActivityInfo::ToJson() const {
    JObject json = ActivityInfoBase::ToJson();
    json["content"] = TextOrNull(Content);
    json["gotoViewName"] = TextOrNull(GotoViewName);
    json["gotoViewArgs"] = TextOrNull(GotoViewArgs);
    return json;
}

void ActivityInfo::LoadTexture(Toolkit::Callback<std::optional<Toolkit::Sprite>> onDone) {
    if (!AdvPic) {
        onDone(std::nullopt);
        return;
    }
    // The picture is both the callback's owner and the object that it reads.
    Tessel::UI::DownloadTexture* picture = AdvPic.get();
    picture->LoadAsync(
        {picture, [picture, onDone] { onDone(picture->Pic ? std::optional(picture->Pic) : std::nullopt); }});
}

} // namespace GameClient
