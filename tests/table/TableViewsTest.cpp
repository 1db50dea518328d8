/*
 * Compares what the table draws with the game behind it: the mapping between squares and points,
 * the art of pieces and trays, the capture badges, undo, and the seal shown on a check. The tests
 * open a game, several of them from a short FEN that forces the wanted moves, play it and then
 * look at the views through Chess(). Squares are numbered x + 16 * y with columns 3 to 11 and rows
 * 3 to 12, so 51 is the top left corner and 203 the bottom right. Side 0 is red and side 1 black.
 */
#include "framework/ui/widgets/RedPoint.h"
#include "support/Items.h"
#include "table/TableTest.h"
#include "toolkit/Stage.h"
#include "toolkit/widgets/Image.h"

#include <QFont>
#include <QPointer>

using namespace Game;
using QiyoUtil::MOVE;
using Testing::TableTest;

namespace {

/// Whether two sprites draw the same picture.
bool SameArt(const Toolkit::Sprite& a, const Toolkit::Sprite& b) {
    // Both sprites are rendered at the same small size and compared as pictures, so equal art from
    // different sprites matches. A missing sprite on either side counts as different, which keeps
    // two absent pictures from passing as the same.
    const Toolkit::Sprite::Look look{.pixels = {40, 40}};
    return a && b && a.Render(look) == b.Render(look);
}

Toolkit::Sprite SpriteOf(QQuickItem* item) {
    // An item that is no image gives an empty sprite, which SameArt never accepts.
    auto* image = qobject_cast<Toolkit::Image*>(item);
    return image ? image->GetSprite() : Toolkit::Sprite();
}

/// The empty places of a tray, from the left.
QList<QQuickItem*> TraySlots(const QiyoPlayer& player) {
    QList<QQuickItem*> found;
    for (QQuickItem* child : player.CaptureRoot->childItems()) {
        // Captured pieces hang under the same root as the places and are skipped, as are children
        // already marked destroyed.
        if (!qobject_cast<QiyoPiece*>(child) && !Toolkit::IsDestroyed(child))
            found.append(child);
    }
    return found;
}

// Empty when the piece carries no live badge, so a single capture can be told from one that was
// counted.
QString BadgeText(const QiyoPiece* trayPiece) {
    for (QQuickItem* child : trayPiece->childItems()) {
        if (auto* badge = qobject_cast<UI::RedPoint*>(child); badge && !Toolkit::IsDestroyed(badge))
            return badge->countText->Text();
    }
    return {};
}

TEST_F(TableTest, EverySquareHasItsPointAndEveryPointItsSquare) {
    Open(Pvp());
    QiyoBoard& board = *Chess().Board;
    for (const bool flip : {false, true}) {
        board.Flip = flip;
        // Flipping turns the board by half a turn: square 203 is then drawn at the top left, and
        // its diagonal neighbour 186 (column 10, row 11) gives the step that 68 (column 4, row 4)
        // gives unflipped.
        const QPointF topLeft = board.SqToPos(flip ? 203 : 51);
        const QPointF bottomRight = board.SqToPos(flip ? 51 : 203);
        const QPointF step = board.SqToPos(flip ? 186 : 68) - topLeft;
        ASSERT_GT(step.x(), 10);
        ASSERT_GT(step.y(), 10);
        int squares = 0;
        for (int y = 3; y <= 12; ++y) {
            for (int x = 3; x <= 11; ++x) {
                const int sq = x + 16 * y;
                const QPointF at = board.SqToPos(sq);
                ++squares;
                EXPECT_EQ(board.PosToSq(float(at.x()), float(at.y())), sq) << sq << " flipped " << flip;
                // A press a little off the point still finds it.
                EXPECT_EQ(board.PosToSq(float(at.x() + step.x() / 3), float(at.y() - step.y() / 3)), sq);
                // Together with the round trip this shows that the two chosen corners really bound
                // the grid, whichever way the board is turned.
                EXPECT_GE(at.x(), topLeft.x());
                EXPECT_GE(at.y(), topLeft.y());
                EXPECT_LE(at.x(), bottomRight.x());
                EXPECT_LE(at.y(), bottomRight.y());
            }
        }
        EXPECT_EQ(squares, 90);
    }

    // Halfway between two points the even one of the two wins, counted from the left and the top.
    const struct {
        bool flip;
        int a, b, found;
    } halves[] = {
        {false, 51, 52, 51},   {false, 52, 53, 53},   {false, 51, 67, 51},   {false, 67, 83, 83},
        {true, 203, 202, 203}, {true, 202, 201, 201}, {true, 203, 187, 203}, {true, 187, 171, 171},
    };
    // Unflipped, 51 and 52 are columns 0 and 1, so their middle at 0.5 goes to 0, square 51; 52
    // and 53 meet at 1.5, which goes to 2, square 53. Flipped, the count starts at 203, so 202 and
    // 201 meet at 1.5 and 201 wins.
    for (const auto& [flip, a, b, found] : halves) {
        board.Flip = flip;
        const QPointF middle = (board.SqToPos(a) + board.SqToPos(b)) / 2;
        EXPECT_EQ(board.PosToSq(float(middle.x()), float(middle.y())), found) << a << "|" << b;
    }
    board.Flip = false;
}

TEST_F(TableTest, PiecesWearTheSpriteOfTheirSideAndType) {
    // The code is 8 for red or 16 for black plus the type, from 0 for the king to 6 for the pawn:
    // 12 is 8 + 4, a red rook, and 19 is 16 + 3, a black knight.
    const struct {
        int pc;
        QString name;
    } names[] = {{8, "rk"}, {9, "ra"}, {12, "rr"}, {14, "rp"}, {16, "bk"}, {19, "bn"}, {22, "bp"}};
    for (const auto& [pc, name] : names)
        EXPECT_EQ(QiyoPiece::SpriteName(pc), name) << pc;

    Open(Pvp());
    const Atlas atlas = Chess().res->PieceAtlas();
    // The expected name comes from the code of the piece itself, so this ties the drawn picture to
    // that code, for pieces of both sides.
    for (const int sq : {51, 55, 84, 199, 147, 164}) {
        const QiyoPiece* piece = PieceOn(sq);
        ASSERT_TRUE(piece) << sq;
        EXPECT_TRUE(SameArt(piece->Image->GetSprite(), *atlas.GetSprite(QiyoPiece::SpriteName(piece->pc))))
            << sq;
    }
}

TEST_F(TableTest, ATrayWithoutTheSidesArtShowsTheTypeAlone) {
    Open(Pvp());
    // Red's tray holds black pieces, black's tray red ones. The test art has a black rook and the
    // bare types.
    Chess().res->setProperty("placeHolderAtlas", "TrayLetters");
    // The table was opened with the former atlas; the restart makes the trays take up the new one.
    Chess().Restart();
    WaitForTurn();
    const Atlas letters = Chess().res->PlaceHolderAtlas();
    // The places run rook, knight, bishop, advisor, cannon, pawn, with none for the king. Just the
    // first one in red's tray has art of its side, so it alone expects a prefixed name.
    const QStringList red{"br", "n", "b", "a", "c", "p"};
    const QStringList black{"r", "n", "b", "a", "c", "p"};
    for (const auto& [side, expected] : {std::pair{0, red}, std::pair{1, black}}) {
        const QList<QQuickItem*> places = TraySlots(*Chess().Players[side]);
        ASSERT_EQ(places.size(), expected.size());
        for (int i = 0; i < int(places.size()); ++i)
            EXPECT_TRUE(SameArt(SpriteOf(places[i]), *letters.GetSprite(expected[i])))
                << side << " " << expected[i].toStdString();
    }
}

TEST_F(TableTest, ASecondCaptureOfAKindCountsOnTheFirst) {
    // Black's rook takes both red rooks along the bottom rank; red's king steps aside in between.
    Open(Pvp("3k5/9/9/9/9/9/9/9/r8/RR2K4 b"));
    const QiyoPlayer& black = *Chess().Players[1];
    // Square 179 is column 0 of the rank above the bottom one, 195 the corner below it, where the
    // first red rook stands.
    PlayMove(MOVE(179, 195));
    // Type 4 is the rook, as in the piece codes.
    QiyoPiece* first = black.TrayPiece(4);
    ASSERT_TRUE(first);
    EXPECT_EQ(BadgeText(first), "");
    PlayMove(MOVE(199, 183));
    // Held weakly, because this view is expected to be destroyed: the second capture adds to the
    // count on the first piece and leaves no view of its own.
    QPointer<QiyoPiece> second = PieceOn(196);
    ASSERT_TRUE(second);
    PlayMove(MOVE(195, 196));
    EXPECT_TRUE(second.isNull());
    EXPECT_EQ(black.TrayPiece(4), first);
    EXPECT_EQ(BadgeText(first), "2");
    EXPECT_EQ(black.TrayCount(4), 2);
    EXPECT_TRUE(BoardMatchesPosition());
    Snapshot("table", "two-rooks-taken");

    Choose("undo");
    WaitForTurn();
    EXPECT_EQ(black.TrayPiece(4), first);
    // The badge now reads 1, where it was empty after the first capture; taking back a capture
    // lowers the number without removing the badge.
    EXPECT_EQ(BadgeText(first), "1");
    EXPECT_EQ(black.TrayCount(4), 1);
    EXPECT_TRUE(PieceOn(196));
    // Two moves are left, the king's step and the first capture. Taking back the latter empties
    // the tray again.
    for (int i = 0; i < 2; ++i) {
        Choose("undo");
        WaitForTurn();
    }
    EXPECT_EQ(Chess().TotalMoves(), 0);
    EXPECT_EQ(black.TrayPiece(4), nullptr);
    EXPECT_EQ(black.TrayCount(4), 0);
    EXPECT_TRUE(BoardMatchesPosition());
}

TEST_F(TableTest, ASideMovesOnlyItsOwnPieces) {
    Open(Pvp());
    QiyoPiece* blackCannon = PieceOn(84);
    ASSERT_TRUE(blackCannon);
    const QPointF before = blackCannon->position();
    bool called = false;
    // Side 0 is asked to move a black cannon along its own rank to a free square, so the owner is
    // the reason for the refusal. The callback must stay silent too, or a caller would take the
    // move as done.
    Chess().Players[0]->MovePiece(blackCannon, 88, {this, [&] { called = true; }});
    Advance(1);
    EXPECT_FALSE(called);
    EXPECT_EQ(blackCannon->sq, 84);
    EXPECT_EQ(blackCannon->position(), before);
    EXPECT_EQ(PieceOn(84), blackCannon);
    EXPECT_EQ(PieceOn(88), nullptr);
    EXPECT_TRUE(BoardMatchesPosition());
}

TEST_F(TableTest, NothingIsTakenBackWhileAMoveIsOnItsWay) {
    Open(Pvp());
    // The red cannon jumps to 52 and takes the piece there; the black rook on 51 then takes the
    // cannon. That second move is the one caught on its way.
    PlayMove(MOVE(164, 52));
    ClickSquare(51);
    Advance(0.1);
    ClickSquare(52);
    Advance(0.05);
    // Without this check the undo calls could come after the move had landed and the test would
    // prove nothing.
    ASSERT_TRUE(Chess().Busy);
    for (const int side : {0, 1})
        Chess().UndoMove(side);
    Chess().UndoLastMove();
    WaitForTurn();
    EXPECT_EQ(Chess().TotalMoves(), 2);
    // Type 5 is the cannon. It lies in black's tray once, so the capture was completed in spite of
    // the three undo calls.
    EXPECT_EQ(Chess().Players[1]->TrayCount(5), 1);
    EXPECT_TRUE(BoardMatchesPosition());
}

TEST_F(TableTest, TakingBackAMateRaisesTheFallenKing) {
    // Black's second rook mates along red's back rank.
    Open(Pvp("3k5/9/9/9/9/9/9/8r/r8/4K4 b"));
    const Atlas atlas = Chess().res->PieceAtlas();
    // The same view is looked at before the mate, after it and after the undo, so taking back has
    // to restore this king and not replace it.
    QiyoPiece* redKing = Chess().Players[0]->King;
    ASSERT_TRUE(redKing);
    ASSERT_TRUE(SameArt(redKing->Image->GetSprite(), *atlas.GetSprite("rk")));
    PlayMove(Moves("87-89").front());
    ASSERT_EQ(Chess().State, GameState::End);
    ASSERT_EQ(Chess().Result, GameResult::Mate);
    // A mated king wears art of its own, named with an added m.
    EXPECT_TRUE(SameArt(redKing->Image->GetSprite(), *atlas.GetSprite("rkm")));
    WaitFor("LocalGameOverDialog");
    Advance(1.5);
    Choose(Text("LOCAL_GAME_OVER_BACK"));

    Choose("undo");
    WaitForTurn();
    EXPECT_EQ(Chess().State, GameState::Playing);
    EXPECT_EQ(Chess().TotalMoves(), 0);
    EXPECT_FALSE(Chess().Players[0]->IsOver);
    EXPECT_TRUE(SameArt(redKing->Image->GetSprite(), *atlas.GetSprite("rk")));
    EXPECT_TRUE(BoardMatchesPosition());
}

} // namespace

/// The seal of a check names the side whose general is attacked, large enough to read, and stands where the
/// computer's answer is not played beneath it.
TEST_F(TableTest, TheCheckSealNamesTheSideAndStaysClearOfTheComputersAnswer) {
    // The rook checks along the king's file; the king can only step aside along the top rank.
    Open(Ai(false, "4k3r/9/9/9/9/R8/9/9/9/3K5 w"));
    // The digits are column and row from the top left: the rook goes from column 0 to column 4 on
    // row 5. Column 3 is closed to the black king because it would face red's king down an open
    // file, which leaves 40-50 as the one legal answer.
    const int check = Moves("05-45").front();
    ClickSquare(QiyoUtil::SRC(check));
    Advance(0.1);
    ClickSquare(QiyoUtil::DST(check));
    // The loop below ends as soon as no seal is seen, so it would check nothing if it began too
    // early.
    WaitFor("FxCheck");

    bool snapped = false;
    while (Sees("FxCheck")) {
        QQuickItem* fx = Find("FxCheck");
        const QRectF seal = Testing::SceneRect(fx);
        // Checked on each step of the loop, so that a piece sliding beneath the seal is caught as
        // well as one at rest.
        for (const auto& [sq, piece] : Chess().PieceMap) {
            if (piece) {
                EXPECT_FALSE(seal.intersects(Testing::SceneRect(piece)))
                    << "the seal covers the piece on " << sq;
            }
        }
        if (!snapped && Chess().TotalMoves() == 2) {
            Advance(0.1);
            Snapshot("table", "check-answered");
            snapped = true;
        }
        Advance(1.0 / 30);
    }
    EXPECT_EQ(Chess().TotalMoves(), 2) << "the computer answered while the seal stood";
    EXPECT_EQ(Chess().Pos.mvList.back(), Moves("40-50").front());
    EXPECT_TRUE(BoardMatchesPosition());
}

/// Whose general is in check, in the words of the language, over each side's seal, readable and beside the
/// board in every shape of window.
TEST_F(TableTest, TheCheckSealSaysWhoseGeneralIsInCheck) {
    const struct {
        QString fen;
        std::string check;
        QString side;
    } cases[] = {
        {"4k3r/9/9/9/9/R8/9/9/9/3K5 w", "05-45", "Black"},
        {"3k5/9/9/9/9/9/9/9/4r4/5K3 b", "48-58", "Red"},
    };
    for (const QSize shape : {Testing::Upright, QSize(360, 640), Testing::OnItsSide, QSize(1000, 800),
                              QSize(800, 1000), QSize(1920, 1080)}) {
        Resize(shape);
        for (const auto& [fen, check, side] : cases) {
            SCOPED_TRACE(
                QString("%1 at %2x%3").arg(side).arg(shape.width()).arg(shape.height()).toStdString());
            Open(Pvp(fen));
            const int mv = Moves(check).front();
            ClickSquare(QiyoUtil::SRC(mv));
            Advance(0.1);
            ClickSquare(QiyoUtil::DST(mv));
            WaitFor("checkedSide");
            Advance(0.4);
            QQuickItem* caption = Find("checkedSide");
            EXPECT_EQ(caption->property("text").toString(), side);
            // Drawn at its size times the seal's scale on the screen.
            const QFont font = caption->childItems().front()->property("font").value<QFont>();
            // The caption's scale on the screen, freed from the stage's own scale. A caption 100
            // wide that covers 150 pixels at 1.5 pixels per unit gives 1, so its font shows at its
            // nominal size.
            const double shown =
                Testing::SceneRect(caption).width() / caption->width() / Toolkit::Stage::Ins->PixelsPerUnit();
            EXPECT_GE(font.pixelSize() * shown, 22 * 0.9);

            // Where pieces stand and move: the points and half a point around them.
            const QRectF seal = Testing::SceneRect(Find("FxCheck"));
            const QPointF corners[] = {Chess().Board->mapToScene(Chess().Board->SqToPos(51)),
                                       Chess().Board->mapToScene(Chess().Board->SqToPos(203))};
            // Normalized because the two corners change places when the board is flipped.
            const QRectF points = QRectF(corners[0], corners[1]).normalized();
            // Nine columns have eight gaps between them.
            const double grid = points.width() / 8;
            const QRectF covered =
                seal.intersected(points.adjusted(-grid / 2, -grid / 2, grid / 2, grid / 2));
            // The thinner side of the overlap decides, so a long narrow strip is allowed. With a
            // grid of 50 the limit is 12.5: an overlap of 300 by 10 passes, one of 20 by 20 does
            // not. No overlap gives 0.
            EXPECT_LT(std::min(covered.width(), covered.height()), grid / 4) << "the seal covers the board";
            // Half a pixel of slack takes up rounding in the scene coordinates.
            EXPECT_TRUE(
                Testing::SceneRect(Window().contentItem()).adjusted(-0.5, -0.5, 0.5, 0.5).contains(seal))
                << "the seal leaves the window: " << seal.x() << "," << seal.y() << " " << seal.width() << "x"
                << seal.height();
            // The next case looks up the seal by the same name and must not find this one.
            WaitUntil([] { return !Sees("FxCheck"); });
        }
    }
}
