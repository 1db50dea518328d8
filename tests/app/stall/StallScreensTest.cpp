/*
 * Drives the stall screens of a real client whose server answers are scripted beforehand. A test
 * launches the client, walks from the main menu to the stall selection and, where it needs to, on
 * into a stall; then it compares what the player sees with the frames that reached the server. An
 * answer has to be scripted before the click that asks for it, and Settle has to follow before the
 * result is checked. The server object is shared by all steps of a test, so its counts and answers
 * carry over from one step to the next.
 */
#include "app/stall/StallFixtures.h"
#include "client/core/Client.h"
#include "client/core/ModMenu.h"
#include "client/menu/MainBoard.h"
#include "journeys/Journey.h"
#include "online/model/StallModule.h"
#include "stall/screens/GuildSelectBoard.h"
#include "stall/screens/StallMainBoard.h"
#include "stall/screens/StallMemberItem.h"
#include "support/ScriptedServer.h"
#include "table/screens/GameBoard.h"

namespace {

using namespace Testing::Stalls;
using GameClient::Client;
using Testing::ScriptedServer;

/// The stall screens against a server that the test scripts, after a real login.
class StallScreensTest : public Testing::Journey {
protected:
    // The body of a destructor runs before the members go, so the client quits while its server
    // still exists.
    ~StallScreensTest() override { Quit(); }

    void Launch(const QString& language = "en", bool tv = false) {
        // The login gives the player MyID and the name that the owner texts of the stalls are
        // later checked against.
        server.AnswerLogins(JObject{{"token", "T0KEN"}, {"id", MyID}, {"name", "Ann"}});
        server.Answer("Stall.queryStall", Lists());
        server.Answer("Stall.leaveStall");
        Begin({.options = {.tv = tv, .server = server.Url()}, .language = language});
    }

    // The first row is the player's own stall, the second belongs to the opponent. Each tab gets
    // different contents, so a visible name tells which tab is open.
    static JObject Lists() {
        return {{"me", JArray{Row(StallID, "Old Oak", 3), Row(13, "River Bank", 0, OppID)}},
                {"hot", JArray{Row(20, "The Busiest Stall of the Western Hills", 41, 30)}},
                {"favorites", JArray()},
                {"delete", JArray()}};
    }

    /// The selection screen from the ranked-battle screen of the main menu, once its lists have come.
    void OpenSelection() {
        // Returning to the main menu first lets this be called from any deeper screen, as when
        // Enter follows a test's own OpenSelection.
        if (UI::MainBoard::Group)
            UI::ModMenu::Ins->BackTo(UI::MainBoard::Group);
        Settle();
        Choose("ranked");
        Settle();
        Choose("stalls");
        Settle();
    }
    void Settle() {
        // The round trip comes first so that the answers have arrived before time moves on and the
        // screens react to them.
        RoundTrip(server);
        Advance(0.5);
    }
    /// Enters the first of my stalls with this answer.
    void Enter(const JObject& entered) {
        // The answer must be in place before the row is clicked, because the click sends the
        // request.
        server.Answer("Stall.enterStall", entered);
        OpenSelection();
        Click("stallRow");
        Settle();
    }

    /// The cell that shows the member.
    static UI::StallMemberItem* MemberRow(int id) {
        // A cell may be hidden or hold no data, so both are checked before the id is compared.
        for (UI::StallMemberItem* cell :
             Toolkit::GetComponentsInChildren<UI::StallMemberItem>(Get("members")))
            if (cell->isVisible() && cell->Data() && cell->Data()->id == id)
                return cell;
        // Throwing ends the test with a clear reason, where a null result would be dereferenced by
        // the caller.
        throw std::runtime_error("no row shows the member");
    }

    ScriptedServer server;
};

TEST_F(StallScreensTest, TheSelectionAsksForTheListsWhenItOpensAndShowsEachTab) {
    Launch();
    // Counting from here leaves out any query made while the client started, so the test measures
    // just the one that the opening causes.
    const int asked = server.Count("Stall.queryStall");
    OpenSelection();
    EXPECT_EQ(server.Count("Stall.queryStall"), asked + 1);
    EXPECT_TRUE(Sees(Text("STALL_TAB_MINE")));
    EXPECT_TRUE(Sees("No. 12 | Owner: Ann"));
    EXPECT_TRUE(Sees("River Bank"));
    Choose("hotStallsTab");
    EXPECT_TRUE(Sees("The Busiest Stall of the Western Hills"));
    EXPECT_FALSE(Sees("River Bank"));
    Choose("likedStallsTab");
    EXPECT_TRUE(Sees(Text("STALL_LIST_EMPTY")));
    // Coming back from elsewhere keeps the tab; a new opening starts on the first.
    Back();
    OpenSelection();
    EXPECT_TRUE(Sees("River Bank"));
}

TEST_F(StallScreensTest, DeletingAStallAsksAndCanBeCancelled) {
    Launch();
    // The scripted lists keep the deleted stall, so a fresh query would bring it back. Its row can
    // disappear only if the client takes it out itself once this answer comes.
    server.Answer("Stall.deleteStall", JObject{{"id", StallID}});
    OpenSelection();
    EXPECT_FALSE(Sees("deleteStall"));
    Choose("editStalls");
    ASSERT_TRUE(Sees("deleteStall"));
    Click("deleteStall");
    EXPECT_TRUE(Sees(Text("STALL_DELETE_ASK")));
    Choose("cancel");
    Settle();
    EXPECT_EQ(server.Count("Stall.deleteStall"), 0);
    EXPECT_TRUE(Sees("Old Oak"));

    // Edit mode has outlived the cancelled question: the delete button is clicked again without
    // choosing editStalls a second time.
    Click("deleteStall");
    Choose("confirm");
    Settle();
    EXPECT_EQ(server.Count("Stall.deleteStall"), 1);
    EXPECT_FALSE(Sees("Old Oak"));
    EXPECT_TRUE(Sees("River Bank"));
}

TEST_F(StallScreensTest, TheOwnerSeesTheDeskAndStallButtonsAndOthersDoNot) {
    Launch();
    // Duty 10 is the owner. Duty 9 is the nearest rank below and must already lack the owner's
    // buttons, and duty 1 lacks them too.
    const struct {
        int duty;
        bool ownerButtons;
    } cases[] = {{10, true}, {9, false}, {1, false}};
    for (const auto& [duty, ownerButtons] : cases) {
        SCOPED_TRACE(duty);
        Enter(Entered(duty, JArray{Desk(1), Desk(2, "******")}));
        ASSERT_TRUE(UI::StallMainBoard::ins);
        EXPECT_EQ(Sees("manageDesks"), ownerButtons);
        EXPECT_EQ(Sees("editStall"), ownerButtons);
        EXPECT_TRUE(Sees("stallMembers"));
        // The board aligns right exactly when the owner's buttons are absent.
        EXPECT_EQ(UI::StallMainBoard::ins->AlignRight(), !ownerButtons);
        Back();
        Settle();
        EXPECT_GE(server.Count("Stall.leaveStall"), 1) << "leaving the stall tells the server";
        // The first Back left the stall and this one leaves the selection, so each round enters
        // from the menu again.
        Back();
    }
}

TEST_F(StallScreensTest, TheTitleAndNoticeAreShownAsWrittenAndNeverAsMarkup) {
    Launch();
    JObject entered = Entered(10, JArray{Desk(1)});
    // Both texts hold tags, and the title names a picture as well. The checks expect every tag as
    // plain characters, so a label that rendered them would fail.
    entered["stall"] = Stall("<img src=\"http://127.0.0.1:1/x.png\"><b>Oak</b>", "<i>tea</i>");
    Enter(entered);
    EXPECT_TRUE(Sees("Stall 12 | <img src=\"http://127.0.0.1:1/x.png\"><b>Oak</b>"));
    EXPECT_TRUE(Sees("<i>tea</i>"));
}

TEST_F(StallScreensTest, ALockedDeskAsksForItsPasswordAndAWrongOneLetsThePlayerTryAgain) {
    Launch();
    Enter(Entered(1, JArray{Desk(2, "******")}));
    server.Refuse("Stall.enterStallDesk", "Wrong password");
    Click("sitDown");
    ASSERT_TRUE(Sees("deskPasswordInput"));
    Click("deskPasswordInput");
    Type("guess");
    Click("confirmPassword");
    Settle();
    // The typed text must reach the server unchanged; judging it is left to the server, whose
    // refusal brings up the message below.
    EXPECT_EQ(server.Frames("Stall.enterStallDesk").back().Get("P.passwd").ToString(), "guess");
    EXPECT_TRUE(Sees(Text("STALL_PASSWORD_WRONG")));
    // This closes the message about the wrong password, whereas confirmPassword is the button of
    // the dialog beneath it.
    Choose("confirm");
    EXPECT_TRUE(Sees("deskPasswordInput")) << "the dialog stays for another try";
    EXPECT_FALSE(UI::GameBoard::Ins);

    // The desk has gone from the stall meanwhile: nothing is asked, and nothing breaks.
    Client::Ins->stall->deskDic.Clear();
    // The dialog is still open for desk 2, which the cleared dictionary no longer holds, so
    // confirming must send no further request.
    const int asked = server.Count("Stall.enterStallDesk");
    Click("confirmPassword");
    Settle();
    EXPECT_EQ(server.Count("Stall.enterStallDesk"), asked);
    EXPECT_FALSE(UI::GameBoard::Ins);
}

TEST_F(StallScreensTest, AnOpenDeskSeatsThePlayerAtTheTableOnlyWithTheGameTheServerGives) {
    Launch();
    Enter(Entered(1, JArray{Desk(1)}));
    // A refusal, and an answer without the desk's game, leave the player in the stall.
    server.Refuse("Stall.enterStallDesk", "The seat is taken");
    Click("sitDown");
    Settle();
    EXPECT_FALSE(UI::GameBoard::Ins);
    // For a desk without a password the key is left out altogether, not sent as an empty text.
    EXPECT_FALSE(server.Frames("Stall.enterStallDesk").back()["P"].AsObject().ContainsKey("passwd"));
    // The request succeeds this time, but the desk comes without a game, so there is nothing to
    // open a table with.
    server.Answer("Stall.enterStallDesk", Desk(1));
    Click("sitDown");
    Settle();
    EXPECT_FALSE(UI::GameBoard::Ins);
    // Now the desk brings a game and the player's own id, and the same click opens the table.
    server.Answer("Stall.enterStallDesk", Desk(1, "", LiveGame(1, 1, false), MyID));
    Click("sitDown");
    Settle();
    ASSERT_TRUE(UI::GameBoard::Ins);
    EXPECT_TRUE(Sees("Stall 12, desk 1"));
}

TEST_F(StallScreensTest, PicturesOfEveryStallScreenUprightAndOnTv) {
    // Language and TV mode are fixed at launch, so each of the four pairs needs a client of its
    // own.
    for (const auto& [language, tv] : {std::pair("en", false), {"en", true}, {"zh", false}, {"zh", true}}) {
        SCOPED_TRACE((language + QString(tv ? " tv" : " upright")).toStdString());
        Launch(language, tv);
        OpenSelection();
        Snapshot("stalls", "selection");
        Choose("createStall");
        Advance(1);
        Snapshot("stalls", "create");
        Back();
        Advance(0.5);
        // The desks cover three looks: a game on an open desk, a game on a locked one, and an
        // empty desk.
        JArray desks{Desk(1, "", LiveGame(1, 2, true, 3), MyID),
                     Desk(2, "******", LiveGame(2, 1, false), MyID), Desk(3)};
        JArray members{Member(MyID, "Ann", 10), Member(OppID, "Bao", 9, 3, 0, 1),
                       Member(9, "Cai", 1, 2, 1, 2), Member(10, "Dung", 1, 4, 3)};
        // Enter goes back to the main menu and opens the selection anew, so it works although the
        // selection is already on screen.
        Enter(Entered(10, desks, members));
        Snapshot("stalls", "main");
        Choose("donateDesk");
        Choose("desks3");
        Choose("days7");
        Advance(1);
        Snapshot("stalls", "donate");
        Back();
        Advance(0.5);
        Choose("searchDesk");
        Advance(0.5);
        Snapshot("stalls", "search");
        Back();
        Advance(0.5);
        Choose("stallMembers");
        Advance(0.5);
        Snapshot("stalls", "members");
        // The button is taken from this member's own row, because a search by name could find the
        // button of another row.
        Click(MemberRow(OppID)->property("setUpBtn").value<QQuickItem*>());
        Advance(0.5);
        Snapshot("stalls", "member-setup");
        Choose("blackList");
        Advance(0.5);
        Snapshot("stalls", "blacklist");
        Back();
        Advance(0.5);
        // Two steps back lead from the blacklist to the stall's main screen, where manageDesks is
        // found.
        Back();
        Advance(0.5);
        Choose("manageDesks");
        Advance(0.5);
        Snapshot("stalls", "desks");
        Click("changePassword");
        Advance(1);
        Snapshot("stalls", "desk-password");
        Back();
        Advance(0.5);
        Back();
        Advance(0.5);
        Choose("editStall");
        Advance(1);
        Snapshot("stalls", "stall-editor");
        // The next round needs a fresh start. After the last round the destructor calls Quit
        // again, so Quit must bear being called twice.
        Quit();
    }
}

} // namespace
