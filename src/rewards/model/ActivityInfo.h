#pragma once

#include "framework/json/Json.h"
#include "framework/ui/media/DownloadTexture.h"

#include <memory>
#include <optional>

namespace GameClient {

/// What a tap on an activity does.
enum class GoToType { None = 0, GotoDialog = 1, GotoContent = 2 };

enum class ActivityState { Before = 0, Started = 1, Ended = 2 };

/// What every activity has: its place, its time window, its picture and what a tap does.
class ActivityInfoBase {
public:
    virtual ~ActivityInfoBase() = default;

    /// Shown between its start and its end, and while nothing hides it.
    virtual bool IsShow() const;
    virtual JObject ToJson() const;

    bool IsBegin() const;
    ActivityState GetState() const;
    bool IsForever() const { return EndTime == 0; }

    int ID = 0;
    int Index = 0;
    int Version = 0;
    std::optional<QString> Title;
    qint64 StartTime = 0;
    /// 0 for none.
    qint64 EndTime = 0;
    /// None when the record names no picture, or one that is not on the web.
    std::unique_ptr<Tessel::UI::DownloadTexture> AdvPic;
    GoToType GotoType = GoToType::None;
    bool InfoInited = false;
    bool _IsShow = true;

protected:
    /// Throws on a record without one of the members that every activity must have.
    void InitInfo(const JObject& json);
};

/// One activity as the server sends it and the cache keeps it.
class ActivityInfo : public ActivityInfoBase {
public:
    /// Throws JInvalidTypeException on a record that lacks "_id", "sortId", "version", "beginTime" or
    /// "endTime", or has one of another kind.
    explicit ActivityInfo(const JObject& json);

    JObject ToJson() const override;
    QString GetGotoViewArgs() const { return GotoViewArgs.value_or(""); }
    /// `onDone` gets the picture, or nothing when there is none or it could not be fetched.
    void LoadTexture(Toolkit::Callback<std::optional<Toolkit::Sprite>> onDone);

    std::optional<QString> Content;
    std::optional<QString> GotoViewName;
    std::optional<QString> GotoViewArgs;
};

} // namespace GameClient
