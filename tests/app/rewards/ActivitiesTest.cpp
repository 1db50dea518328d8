/*
 * Checks the game's activities from the server's answer, through the cache, to the menu carousel
 * and the screens they open. A test scripts the `Activity.Query` answer, starts the game with
 * `Launch`, and then compares the module's list, the cache folder or what is on screen. The cache
 * outlives a `Launch`, so a test that launches several times sees what the previous start left
 * behind, and the order of its steps matters. `Advance` and the waits move time on, which gives
 * glides, pauses and dialogs the seconds they need.
 */
#include "client/core/Client.h"
#include "client/core/ClientConfig.h"
#include "client/menu/MainBoard.h"
#include "framework/text/LString.h"
#include "framework/text/LocalizedUtil.h"
#include "framework/ui/dialogs/WaitTip.h"
#include "journeys/Journey.h"
#include "rewards/model/ActivityModule.h"
#include "rewards/model/CacheFile.h"
#include "rewards/screens/ActivityBoard.h"
#include "rewards/screens/ActivityNoticeDialog.h"
#include "rewards/screens/ActivityScreens.h"
#include "rewards/screens/DailySignDialog.h"
#include "rewards/screens/Notice.h"
#include "shop/screens/ShopBoard.h"
#include "social/model/PlayerModule.h"
#include "support/ScriptedServer.h"
#include "toolkit/Stage.h"
#include "toolkit/Time.h"
#include "toolkit/widgets/Label.h"

#include <QTest>

using namespace GameClient;

namespace {

using Testing::ScriptedServer;

/// An activity as the server sends it: a notice by default, open from the start of time for good.
JObject Record(int id, int version = 1, JObject more = {}) {
    // The id doubles as the sort key, so records that don't set `sortId` show in the order of
    // their ids. Times of 0 set no limit.
    JObject record{{"_id", id},
                   {"sortId", id},
                   {"version", version},
                   {"beginTime", 0},
                   {"endTime", 0},
                   {"gotoType", 2},
                   {"title", QString("Event %1").arg(id)},
                   {"content", "Read me"}};
    // Fields in `more` go in last and so replace the defaults: `Record(1, 1, {{"sortId", 2}})`
    // keeps the title "Event 1" but sorts at 2.
    for (const JToken value : more)
        record[value.Name()] = value;
    return record;
}

/// What the cache holds: the index, and the ids of the activity files.
QString Cached() {
    // Joins the raw index text and the file names with a space, so one comparison catches an index
    // and files that have parted. A missing index reads as "-" and no files as nothing, which
    // makes an empty cache "- " with its trailing space. Names sort as text, not as numbers.
    QStringList files;
    for (const QString& name : QDir(CacheFile::RootDir() + "Activity").entryList(QDir::Files, QDir::Name))
        if (name != "Index")
            files.append(name);
    return CacheFile::Read("Activity/Index").value_or("-") + " " + files.join(",");
}

QList<int> Held() {
    QList<int> ids;
    for (const ActivityInfo* activity : Client::Ins->Activity->GetAllActivityies())
        ids.append(activity->ID);
    return ids;
}

UI::Notice& Carousel() {
    return *Testing::WindowTest::Get<UI::Notice>("carousel");
}

/// Drags the carousel's page in front by `dx` and lets go.
void DragPage(double dx) {
    QQuickItem* window = Testing::WindowTest::Get("carouselWindow");
    const QPoint from = window->mapToScene(QPointF(window->width() / 2, window->height() / 2)).toPoint();
    QTest::mousePress(&Toolkit::Stage::Ins->Window(), Qt::LeftButton, {}, from);
    Testing::Test::Step();
    for (int i = 1; i <= 10; ++i) {
        QTest::mouseMove(&Toolkit::Stage::Ins->Window(), from + QPoint(int(dx * i / 10), 0));
        Testing::Test::Step();
    }
    QTest::mouseRelease(&Toolkit::Stage::Ins->Window(), Qt::LeftButton, {}, from + QPoint(int(dx), 0));
    Testing::Test::Step();
}

class ActivitiesTest : public Testing::Journey {
protected:
    /// Logs in to the scripted server, which answers the query with `reply`.
    void Launch(const JToken& reply, bool tv = false, const QString& language = "en", JObject build = {},
                JObject host = {}) {
        server.AnswerLogins(JObject{{"token", "T0KEN"}, {"id", 7}, {"name", "Ann"}});
        server.Answer("Activity.Query", reply);
        Start({.options = {.tv = tv, .server = server.Url()},
               .language = language,
               .build = build,
               .host = host});
        Client::Ins->Player->SetShowLocalTip(false);
        // The login can end in either place: where the sign-in dialog opens by itself, the main
        // menu is not in front, and waiting for the menu alone would never end.
        WaitUntil([] {
            return (UI::MainBoard::InMainBoard || UI::DailySignDialog::isShow()) &&
                   !UI::WaitTip::Ins->isVisible();
        });
        RoundTrip(server);
        Advance(0.5);
    }
    // Quitting in the destructor's body ends the game while `server` still exists, as members are
    // destroyed after the body has run.
    ~ActivitiesTest() override { Quit(); }

    // The list is what the client says it holds, as pairs of id and version. The server keeps the
    // frames of earlier starts, so the latest is at the back; at least one query must have been
    // sent, since `back()` needs an element.
    JToken LastList() { return server.Frames("Activity.Query").back()["P"]["list"]; }

    ScriptedServer server;
};

// The module and its cache ------------------------------------------------------------------------------

TEST_F(ActivitiesTest, TheCacheKeepsWhatTheServerSentAndOnlyChangesAreAskedFor) {
    Launch(JObject{{"3", Record(3, 2)}, {"7", Record(7)}});
    EXPECT_EQ(LastList().ToString(), "[]");
    EXPECT_EQ(Held(), QList<int>({3, 7}));
    // The index holds ids without versions; the versions sent at the next start have to come from
    // the activity files.
    EXPECT_EQ(Cached(), R"([{"ID":3},{"ID":7}] 3,7)");

    // The next start has them before it asks, and asks with their versions.
    const struct {
        const char* why;
        // Keyed by activity id: a good record adds or replaces that activity, `null` removes it,
        // and an id left out stays as it is.
        JToken reply;
        // The rows build on one another: what one leaves in the cache is where the next one
        // starts.
        QList<int> held;
        QString cached;
    } steps[] = {
        {"one gone, one new",
         JObject{{"3", nullptr}, {"9", Record(9)}},
         {7, 9},
         R"([{"ID":7},{"ID":9}] 7,9)"},
        {"nothing new", JObject{}, {7, 9}, R"([{"ID":7},{"ID":9}] 7,9)"},
        {"gone but never held", JObject{{"5", nullptr}}, {7, 9}, R"([{"ID":7},{"ID":9}] 7,9)"},
        // A record under another's id would overwrite that one's file and part the index from the files.
        {"under another id",
         JObject{{"7", Record(9, 5)}, {"4", Record(8)}},
         {7, 9},
         R"([{"ID":7},{"ID":9}] 7,9)"},
        {"broken records beside a good one",
         JObject{{"x", Record(1)},
                 {"2", JObject{{"_id", 2}}},
                 {"6", Record(6, 1, {{"beginTime", "soon"}})},
                 {"7", Record(7, 3)}},
         {7, 9},
         R"([{"ID":7},{"ID":9}] 7,9)"},
        {"not an object", JArray{Record(1)}, {7, 9}, R"([{"ID":7},{"ID":9}] 7,9)"},
    };
    // What the next query must carry: after the first launch, id 3 at version 2 and id 7 at
    // version 1.
    JArray list{JArray{3, 2}, JArray{7, 1}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.why);
        AllowLoggedError("not exists");
        AllowLoggedError("cannot be read");
        AllowLoggedError("calls itself");
        AllowLoggedError("which is no id");
        int found = 0;
        Launch(step.reply);
        EXPECT_EQ(LastList().ToString(), list.ToString());
        EXPECT_EQ(Held(), step.held);
        EXPECT_EQ(Cached(), step.cached);
        EXPECT_TRUE(UI::MainBoard::InMainBoard) << "the login goes on whatever the reply";
        (void)found;
        // Rebuilt from the module for the following row: once 3 has gone and 9 has come, the next
        // start must ask with [[7,1],[9,1]].
        list = JArray();
        for (const ActivityInfo* activity : Client::Ins->Activity->GetAllActivityies())
            list.Add(JArray{activity->ID, activity->Version});
    }
    EXPECT_EQ(Client::Ins->Activity->Item(7)->Version, 3) << "the good record beside the broken ones";
    ExpectLoggedError("RemoveActivity id=5 not exists!");
}

TEST_F(ActivitiesTest, ADamagedFileCostsItsActivityAndADamagedIndexTheWholeCache) {
    // The data folder is made with the first start.
    Launch(JObject{});
    // A failed `ASSERT_TRUE` returns from this lambda alone and marks the test as failed; the case
    // that called it still runs on.
    const auto write = [](const QString& file, const QString& text) {
        ASSERT_TRUE(CacheFile::Save(file, text));
    };
    const auto record = [](int id) { return Record(id).ToString(); };
    const struct {
        const char* why;
        std::map<QString, QString> files;
        QList<int> held;
        // A bad activity file is deleted while the index keeps its entry, as a reply without
        // changes does not rewrite it: 4 stays listed and file 5 alone remains. A bad index takes
        // the activity files with it, even a good one, and leaves "- ".
        QString cached;
    } cases[] = {
        {"a file that is missing",
         {{"Index", R"([{"ID":4},{"ID":5}])"}, {"5", record(5)}},
         {5},
         R"([{"ID":4},{"ID":5}] 5)"},
        {"a file that is not JSON",
         {{"Index", R"([{"ID":4},{"ID":5}])"}, {"4", "{"}, {"5", record(5)}},
         {5},
         R"([{"ID":4},{"ID":5}] 5)"},
        {"a file of another activity", {{"Index", R"([{"ID":4}])"}, {"4", record(5)}}, {}, R"([{"ID":4}] )"},
        {"an index that is not a list", {{"Index", "{}"}, {"5", record(5)}}, {}, "- "},
        {"an index of strangers", {{"Index", R"([{"ID":"x"}])"}, {"5", record(5)}}, {}, "- "},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.why);
        CacheFile::DeleteDir("Activity");
        for (const auto& [name, text] : each.files)
            write("Activity/" + name, text);
        AllowLoggedError("cache failed! Delete the cache.");
        AllowLoggedError("Clear all local cache.");
        AllowLoggedError("cannot be read");
        AllowLoggedError("calls itself");
        // An answer that changes nothing, so that what was loaded shows.
        Launch(JObject{});
        EXPECT_EQ(Held(), each.held);
        EXPECT_EQ(Cached(), each.cached);
    }
}

TEST_F(ActivitiesTest, TheCarouselShowsWhatHasStartedInItsOrder) {
    const qint64 now = Toolkit::Time::UnixSeconds();
    // Activities 2, 3 and 4 share place 1; 3 and 4 began 50 seconds ago and 2 began 100 seconds
    // ago, so the later pair leads, 4 before 3 by its id, and 1 follows at place 2. Number 5
    // starts in an hour, 6 ended a second ago, and 8 leads to a screen that is not offered when
    // `SupportIAA` is false.
    Launch(JObject{{"1", Record(1, 1, {{"sortId", 2}})},
                   {"2", Record(2, 1, {{"sortId", 1}, {"beginTime", now - 100}})},
                   {"3", Record(3, 1, {{"sortId", 1}, {"beginTime", now - 50}})},
                   {"4", Record(4, 1, {{"sortId", 1}, {"beginTime", now - 50}})},
                   {"5", Record(5, 1, {{"beginTime", now + 3600}})},
                   {"6", Record(6, 1, {{"endTime", now - 1}})},
                   {"8", Record(8, 1, {{"gotoType", 1}, {"gotoViewName", "RemoveAdsDialog"}})}},
           false, "en", {{"SupportIAA", false}});
    QList<int> shown;
    for (const ActivityInfo* activity : Client::Ins->Activity->GetAllShowActivity())
        shown.append(activity->ID);
    EXPECT_EQ(shown, QList<int>({4, 3, 2, 1})) << "by place, then the later start, then the higher id";
    EXPECT_EQ(Held().size(), 7) << "what has not started, or has ended, is held and cached all the same";
    EXPECT_EQ(Carousel().Count(), 4);
}

// The carousel -------------------------------------------------------------------------------------------

TEST_F(ActivitiesTest, TheCarouselAdvancesGlidesBackFasterAndSnapsADragToTheNearestPage) {
    Launch(JObject{{"1", Record(1)}, {"2", Record(2)}, {"3", Record(3)}});
    UI::Notice& carousel = Carousel();
    ASSERT_EQ(carousel.Count(), 3);
    EXPECT_EQ(carousel.dotParent->width(), 300);
    const double width = carousel.itemSize.width();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(carousel.content->findChild<QQuickItem*>(QString("activityPage%1").arg(i + 1))->x(),
                  width * i);
    const double speed = carousel.Velocity();

    // Page by page, every few seconds, and from the last back to the first five times as fast.
    for (const auto& [page, fast] : {std::pair(1, false), {2, false}, {0, true}, {1, false}}) {
        // From page 0 the steps lead to 1, 2, 0 and 1. The last step checks that the speed falls
        // back to normal after the fast return.
        Advance(carousel.AutoScanInterval);
        EXPECT_EQ(carousel.CurrentIndex(), page);
        EXPECT_DOUBLE_EQ(carousel.Velocity(), fast ? 5 * speed : speed);
    }
    Advance(carousel.AutoScanInterval / 2);
    // The bar runs from 0 to 1 over the gaps between pages: index 1 of three pages is 1 / (3 - 1)
    // = 0.5.
    EXPECT_DOUBLE_EQ(carousel.BarValue(), 0.5) << "it has glided to the second page";

    // A drag to the left moves on and snaps to the nearest page; the advance waits a while after it.
    DragPage(-0.4 * 1100);
    EXPECT_EQ(carousel.CurrentIndex(), 2);
    const int held = carousel.CurrentIndex();
    Advance(carousel.PauseTime);
    EXPECT_EQ(carousel.CurrentIndex(), held);
    Advance(carousel.AutoScanInterval);
    Snapshot("Activities", "carousel");

    // Two refreshes in a row leave one advance, from the first page.
    ActivityModule::FindActivity.Trigger();
    ActivityModule::FindActivity.Trigger();
    EXPECT_EQ(carousel.CurrentIndex(), 0);
    // A tenth of a second past one interval: were the first refresh's timer still running beside
    // the second's, the index would be 2.
    Advance(carousel.AutoScanInterval + 0.1);
    EXPECT_EQ(carousel.CurrentIndex(), 1) << "one step, not two";
}

TEST_F(ActivitiesTest, ACarouselOfOnePageNeverMovesAndKeepsItsSpeed) {
    Launch(JObject{{"1", Record(1)}});
    UI::Notice& carousel = Carousel();
    const double speed = carousel.Velocity();
    // The single page is both last and first, so a step taken here would count as the fast way
    // back and change the speed; four intervals give it the chance.
    for (int i = 0; i < 4; ++i) {
        Advance(carousel.AutoScanInterval);
        EXPECT_DOUBLE_EQ(carousel.Velocity(), speed);
    }
    // There is no distance between pages to divide by.
    DragPage(-300);
    Advance(1);
    EXPECT_EQ(carousel.CurrentIndex(), 0);
    // A division by the zero gaps between pages could give NaN, which equals nothing and would
    // fail here.
    EXPECT_EQ(carousel.BarValue(), 0);
    ActivityModule::FindActivity.Trigger();
    EXPECT_DOUBLE_EQ(carousel.Velocity(), speed);

    // Five dots take more room.
    Launch(JObject{{"1", Record(1)}, {"2", Record(2)}, {"3", Record(3)}, {"4", Record(4)}, {"5", Record(5)}});
    EXPECT_EQ(Carousel().dotParent->width(), 400);
}

TEST_F(ActivitiesTest, ATapShowsTheServersNoticeAsPlainText) {
    const QString markup = R"(<b>Bold</b> <img src="http://127.0.0.1:1/x.png"> &amp;)";
    Launch(JObject{{"1", Record(1, 1, {{"title", "<i>Welcome</i>"}, {"content", markup}})}});
    Click("activityPage1");
    Advance(0.5);
    ASSERT_TRUE(Sees("noticeContent"));
    auto* content = Get<Toolkit::Label>("noticeContent");
    // Equality here shows that the text was passed on unchanged, but not how it is drawn; the
    // child's format below settles that.
    EXPECT_EQ(content->Text(), markup);
    ASSERT_FALSE(content->childItems().isEmpty());
    EXPECT_EQ(content->childItems().front()->property("textFormat").toInt(), int(Qt::PlainText));
    Snapshot("Activities", "notice");
    Click("noticeConfirm");
    Advance(0.5);
    EXPECT_FALSE(Sees("noticeContent"));
}

// What an activity may open ------------------------------------------------------------------------------

TEST_F(ActivitiesTest, AnActivityOpensOnlyAKnownScreenWhoseStateIsThere) {
    for (const char* excused : {"opens from an activity", "nothing to show yet", "跳转界面为空"})
        AllowLoggedError(excused);
    // `gotoType` 1 makes a tap open the named screen, where the default of 2 shows the notice.
    const auto named = [](int id, const QString& view, const QString& args = {}) {
        return Record(id, 1, {{"gotoType", 1}, {"gotoViewName", view}, {"gotoViewArgs", args}});
    };
    Launch(JObject{{"1", named(1, "  VipDialog ")},
                   {"2", named(2, "StartBoard")},
                   {"3", named(3, "DisconnectDialog")},
                   {"4", named(4, "MainBoard")},
                   {"5", named(5, "DailySignDialog")},
                   {"6", named(6, "ShopBoard", "99")},
                   {"7", named(7, "")},
                   {"8", named(8, "../../etc/passwd")}},
           false, "en", {}, {{"Config", JObject{{"SupportIAP", false}}}});
    // A `QPointer` turns null when its object is destroyed, so a menu that was rebuilt fails the
    // comparison even at the same address.
    const QPointer<Lumo::UIGroup> menu = UI::MainBoard::Group;
    // The activity's page, brought to the front and tapped.
    const auto tap = [this](int id) {
        UI::Notice& carousel = Carousel();
        // Without the pause the carousel could move on by itself between the glide and the click.
        carousel.PauseAutoChange();
        QList<int> order;
        for (const ActivityInfo* activity : Client::Ins->Activity->GetAllShowActivity())
            order.append(activity->ID);
        // `CalculateBarValue` takes the place in the shown order, not the id: here ids run from 1
        // in sort order, so id 6 is index 5.
        carousel.CalculateBarValue(int(order.indexOf(id)));
        Advance(1);
        Click(QString("activityPage%1").arg(id));
        Advance(0.5);
    };
    tap(1);
    EXPECT_FALSE(UI::MainBoard::InMainBoard) << "the VIP dialog, its name trimmed";
    Back();
    Advance(0.5);
    ASSERT_TRUE(UI::MainBoard::InMainBoard);

    for (const int id : {2, 3, 4, 7, 8}) {
        SCOPED_TRACE(id);
        tap(id);
        EXPECT_TRUE(UI::MainBoard::InMainBoard) << "nothing opens";
        EXPECT_EQ(UI::MainBoard::Group, menu) << "the same main menu";
    }
    // The sign-in's state never came, so its dialog has nothing to show.
    tap(5);
    EXPECT_TRUE(UI::MainBoard::InMainBoard);

    // The old shop opens its first tab for a number that names none.
    tap(6);
    WaitUntil([] { return UI::ShopBoard::Ins != nullptr; });
    Back();

    // Nor do the gifts', whose state the scripted server never gave.
    for (const char* name : {"GiftDialog", "OnlineGiftDialog", "DailySignDialog"}) {
        EXPECT_FALSE(UI::ActivityScreens::Open(name)) << name;
        Advance(0.5);
        EXPECT_TRUE(UI::MainBoard::InMainBoard) << name;
    }
    for (const char* name : {"StartBoard", "DisconnectDialog", "SignDialog", "../MainBoard", "Activity/1"})
        EXPECT_FALSE(UI::ActivityScreens::Knows(name)) << name;
    // The main menu is a known name, blanks trimmed, although a tap on it opened nothing above:
    // knowing a name and opening its screen are separate answers.
    EXPECT_TRUE(UI::ActivityScreens::Knows(" MainBoard "));
}

// The activities screen ---------------------------------------------------------------------------------

TEST_F(ActivitiesTest, TheActivitiesScreenStepsThroughItsPagesAndOpensADialogOnceADay) {
    // With this answer the sign-in has something to show, unlike in the test above, and `today`
    // false leaves the day's sign-in still to be done.
    server.Answer("SignIn.GetState",
                  JObject{{"today", false},
                          {"double", false},
                          {"cur", 0},
                          {"sign", [] {
                               JArray days;
                               for (int day = 1; day <= 7; ++day)
                                   days.Add(JObject{{"type", 0}, {"propId", 101}, {"count", 10 * day}});
                               return days;
                           }()}});
    for (const bool tv : {false, true}) {
        for (const char* language : {"en", "zh"}) {
            SCOPED_TRACE(std::string(language) + (tv ? " tv" : ""));
            Launch(JObject{}, tv, language, {}, {{"Config", JObject{{"SupportIAP", false}}}});
            // Outside TV the sign-in opens by itself after the login.
            while (!UI::MainBoard::InMainBoard)
                Back();
            Choose("activity");
            Advance(0.5);
            ASSERT_NE(UI::ActivityBoard::Ins, nullptr);
            EXPECT_EQ(UI::ActivityBoard::Ins->Index(), 0);
            // True in the first of the four rounds alone: the marks that the day's dialogs were
            // shown outlast the later starts, so changing the order of the loops means changing
            // this too.
            const bool first = !tv && QString(language) == "en";
            // The sign-in's button opens its dialog, once a day: on the first visit of the day.
            EXPECT_EQ(Sees("signToday"), first) << "the dialog opens with the first visit of the day";
            while (Sees("signToday"))
                Back();
            Advance(0.5);
            EXPECT_TRUE(Sees("signPageButton"));
            Snapshot("Activities", "board-sign");
            Choose("activityNext");
            Advance(0.6);
            EXPECT_TRUE(Sees("vipPageButton"));
            EXPECT_FALSE(Sees("signPageButton"));
            Snapshot("Activities", "board-vip");
            Choose("activityNext");
            Advance(0.6);
            EXPECT_TRUE(Sees("middayGift"));
            Snapshot("Activities", "board-gift");
            // The wheel's rules show by themselves on the first visit of the day.
            Choose("activityNext");
            Advance(0.6);
            EXPECT_EQ(Sees("noticeOk"), first);
            while (Sees("noticeOk"))
                Back();
            Advance(0.5);
            Snapshot("Activities", "board-wheel");
            Choose("activityNext");
            Advance(0.5);
            EXPECT_TRUE(Sees("signPageButton")) << "past the last comes the first";
            Choose("activityFront");
            Advance(0.5);
            EXPECT_TRUE(Sees("wheelDisc")) << "before the first comes the last";
            Back();
            Advance(0.5);
            EXPECT_TRUE(UI::MainBoard::InMainBoard);
        }
    }
    // Indexes wrap round the four pages: -1 becomes 3 on opening the screen, and 4 becomes 0 when
    // the page is set.
    UI::ActivityBoard::Show(-1);
    Advance(0.5);
    EXPECT_EQ(UI::ActivityBoard::Ins->Index(), 3);
    UI::ActivityBoard::Ins->SetIndex(4);
    EXPECT_EQ(UI::ActivityBoard::Ins->Index(), 0);
}

TEST_F(ActivitiesTest, TheMainMenuShowsTheCarouselUprightAndOnTv) {
    for (const bool tv : {false, true}) {
        for (const char* language : {"zh", "en"}) {
            Launch(JObject{{"1", Record(1)}, {"2", Record(2)}}, tv, language);
            EXPECT_TRUE(Sees("carousel"));
            EXPECT_EQ(Sees("carouselOpen"), tv) << "the remote's button only on TV";
            // The pages keep the room above the dots; on TV the remote's button holds them.
            EXPECT_GT(Get("carouselWindow")->height(), 0.6 * Get("carousel")->height());
            // On TV the button stands for a tap on the page in front and leads to the same notice.
            if (tv) {
                Choose("carouselOpen");
                Advance(0.5);
                EXPECT_TRUE(Sees("noticeContent"));
                Snapshot("Activities", "notice");
                Choose("noticeConfirm");
                Advance(0.5);
            }
            Snapshot("Activities", "menu");
        }
    }
}

} // namespace
