#include "client/menu/MainBoard.h"
#include "journeys/Journey.h"
#include "support/Items.h"
#include "support/WindowTest.h"

#include <functional>

namespace {

using Testing::Journey;

/// A board of the menu's places and the way a player opens it from the main menu.
struct Board {
    const char* name;
    std::function<void()> open;
};

class BoardShapesJourney : public Journey {
protected:
    static void BackToMenu() {
        Resize(Testing::Upright);
        while (!UI::MainBoard::InMainBoard)
            Back();
    }
};

/// Every board that the menu leads to, pictured in each shape of window, where a flaw of layout (a text
/// cut off or broken between letters, a control off the window or under another) fails the journey.
TEST_F(BoardShapesJourney, EveryBoardFitsEveryShapeOfWindowInEachLanguage) {
    const Board boards[] = {
        {"local", [] { Choose("localGame"); }},
        {"lobby", [] { ChooseAndWait("onlineGame"); }},
        {"chapters",
         [] {
             Choose("endGame");
             WaitFor("EndGameChapterBoard");
         }},
        {"map",
         [] {
             Choose("endGame");
             WaitFor("EndGameChapterBoard");
             // Chinese names the chapters from the book; the other languages number them.
             const QString numbered = Text("ChapterIndex").replace("{0}", "1");
             Choose(Sees(numbered) ? numbered : "初出茅庐");
             WaitFor("mapView");
         }},
        {"records",
         [] {
             Choose("book");
             WaitFor("wallTab");
         }},
    };
    for (const QString language : {"zh", "en", "vi"}) {
        Begin({.language = language});
        for (const auto& [board, open] : boards) {
            open();
            for (const QSize size : Testing::Shapes) {
                Resize(size);
                Picture(QString("board-sizes/%1-%2x%3-%4")
                            .arg(language)
                            .arg(size.width())
                            .arg(size.height())
                            .arg(board));
                // The day's puzzle heads the chapters, and must leave the way back beneath it free.
                if (Sees("DailyEndGame")) {
                    EXPECT_FALSE(
                        Testing::SceneRect(Get("DailyEndGame")).intersects(Testing::SceneRect(Get("back"))))
                        << language.toStdString() << " " << size.width() << "x" << size.height();
                }
            }
            BackToMenu();
        }
    }
}

} // namespace
