#pragma once

#include "framework/json/Json.h"
#include "toolkit/Callback.h"
#include "toolkit/Component.h"

#include <QPointer>
#include <optional>

namespace UI {

/// The two gifts as the older screens number them.
enum class GiftType { Middle = 0, Evening = 1 };

/// A gift's window of whole hours and its coins.
struct GiftTime {
    /// Reads {"start", "end", "num"}; throws when one is missing or no whole number.
    GiftTime(const JObject& json, UI::GiftType type);

    UI::GiftType GiftType;
    int StartTime = 0;
    int EndTime = 0;
    int Num = 0;
};

/// The older form of the time gifts: the windows and today's claims as "Gift.GetState" tells them, and a
/// glow on the main menu's gift button while one can be taken. The state is kept for the whole run, so the
/// gift dialog can open from anywhere; the component on the button loads it again at each connection.
class TimeBox : public Toolkit::Component {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* lightObj MEMBER lightObj REQUIRED)

public:
    static inline QPointer<TimeBox> Ins;

    // Null until the first load that could be read.
    static inline std::optional<GiftTime> MiddleTime;
    static inline std::optional<GiftTime> EveningTime;
    static inline bool middleGet = false;
    static inline bool eveningGet = false;
    /// The day of the month of the last load.
    static inline int today = 0;

    /// Drops what was loaded, for a new run of the game.
    static void Forget();

    /// Asks for the state; `onDone` gets the reply, and nothing follows a failure. Only a screen that waits
    /// for the answer blocks the window with the wait tip.
    static void SendGiftMsgToServer(Toolkit::Callback<JToken> onDone, bool block = true);
    /// Loads again in the background, and lights the glow when there is reason.
    static void RefreshGiftData();
    /// Answers at once once loaded; before, after a load, and never when that fails.
    static void GetCurGiftTime(Toolkit::Callback<GiftTime> OnDone);
    /// The evening's gift once the midday one is taken or over, else the midday one. Needs a load.
    static GiftTime GetCurTime();
    static int GetHour();
    static bool CheckInGiftTime(UI::GiftType type);
    /// True while that gift has NOT been taken today.
    static bool CheckGifted(UI::GiftType type);

private:
    /// Takes a reply; one that cannot be read leaves the state as it was.
    static bool CheckDataAndBoxShow(const JToken& ret);
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { ResetState(); }
    void ResetState();
    void RefreshStateByTime();

    QQuickItem* lightObj = nullptr;
    Toolkit::Lifetime _routine{this};
};

} // namespace UI
