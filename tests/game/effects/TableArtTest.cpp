/*
 * Checks the art and sound of the game table against the real resources. The first two tests spawn
 * effects on a board and watch them remove themselves, which is why they hold them through
 * QPointer. The last one builds the names of sprites, sounds and voices from their parts, loads
 * each of them and lays the sprites out in one picture.
 */
#include "framework/store/UResources.h"
#include "framework/text/LResources.h"
#include "framework/ui/ShellTest.h"
#include "toolkit/Template.h"

#include <QPointer>

using Tessel::Localization::LResources;
using Tessel::Update::UResources;

namespace {

class TableArtTest : public Testing::ShellTest {
protected:
    /// Spawns an effect as the table does: made from its template and centred on the board.
    static QPointer<QQuickItem> Spawn(const QString& name, QQuickItem* board) {
        const std::optional<Toolkit::Template> found = LResources::Load<Toolkit::Template>("UI/" + name);
        // Throws with the name of the template, so a lack of one is reported clearly and the
        // optional is not read while empty.
        if (!found)
            throw std::runtime_error("There is no template UI/" + name.toStdString());
        QQuickItem* fx = found->Instantiate(board);
        // Centres by half the difference in size: an effect 300 wide on a board 700 wide lands at
        // x = 200. An effect larger than the board gets a negative position and overhangs evenly.
        fx->setPosition({(board->width() - fx->width()) / 2, (board->height() - fx->height()) / 2});
        // The effect deletes itself when it has played; the QPointer turns null then, where a raw
        // pointer would dangle.
        return fx;
    }
};

TEST_F(TableArtTest, EachEffectPlaysOnceOverTheBoardAndRemovesItself) {
    for (const LanguageEnum language : {LanguageEnum::zh, LanguageEnum::en, LanguageEnum::vi}) {
        OpenShell(Testing::Upright, language);
        QQuickItem* board = Build("Picture { source: 'BoardSkin/f_board_202' }");
        for (const QString name : {"FxStart", "FxCheck", "FxMate1", "FxMate2"}) {
            // Names the effect and the language in every failure message, since the same lines run
            // for each combination.
            SCOPED_TRACE((name + " in " + Tessel::Localization::Localization::CurrentPath()).toStdString());
            const QPointer<QQuickItem> fx = Spawn(name, board);
            Picture("game/" + name + "_" + Tessel::Localization::Localization::CurrentPath().chopped(1));
            // Checked after the picture was taken, so an effect that ends at once cannot pass as
            // one that has played.
            EXPECT_FALSE(fx.isNull()) << "gone before it could be seen";
            // 1.2 seconds is the upper limit for the motion and the removal together.
            Advance(1.2);
            EXPECT_TRUE(fx.isNull()) << "still there after its motion";
        }
    }
}

TEST_F(TableArtTest, AnEffectThatIsNotShownWaitsToPlay) {
    OpenShell();
    QQuickItem* board = Build("Item {}");
    board->setVisible(false);
    const QPointer<QQuickItem> fx = Spawn("FxCheck", board);
    // Far longer than the 1.2 seconds within which a visible effect is gone, so it survives only
    // if its motion has not started.
    Advance(3);
    // Stops the test here on failure, because the check at the end would then pass for the wrong
    // reason.
    ASSERT_FALSE(fx.isNull());
    board->setVisible(true);
    // The time counts from the moment the board appears, not from the spawning.
    Advance(1.8);
    EXPECT_TRUE(fx.isNull());
}

TEST_F(TableArtTest, EverySpriteAndSoundThatTheTableNamesExists) {
    OpenShell();
    // Collects QML for every sprite checked, so the names that are tested are also the ones that
    // are drawn.
    QString shown;
    // One letter per kind of piece. With the side in front this gives names such as "rk" or "bn";
    // "km" is an extra sprite for each side.
    const QStringList kinds = {"k", "a", "b", "n", "r", "c", "p"};
    for (const QString atlas : {"Piece301", "Piece302", "PiecePlaceHolder", "GameMark"}) {
        QStringList wanted;
        // Seven kinds and "km" for two sides make 16 sprites in each of these two atlases.
        if (atlas.startsWith("Piece3")) {
            for (const QString side : {"r", "b"}) {
                for (const QString& kind : kinds)
                    wanted << side + kind;
                wanted << side + "km";
            }
        } else if (atlas == "PiecePlaceHolder") {
            for (const QString side : {"r", "b"}) {
                // mid(1) leaves out "k", the first kind, so the placeholders come to 2 * 6 = 12.
                for (const QString& kind : kinds.mid(1))
                    wanted << side + kind;
            }
        } else {
            wanted = {"select", "from", "dot", "badge"};
        }
        const std::optional<Atlas> sprites = UResources::Load<Atlas>(atlas);
        // Has to be an ASSERT, because sprites is dereferenced in the loop below. Single sprites
        // are checked with EXPECT, so one run reports every name that fails.
        ASSERT_TRUE(sprites) << atlas.toStdString();
        for (const QString& sprite : wanted) {
            EXPECT_TRUE(sprites->GetSprite(sprite)) << (atlas + "/" + sprite).toStdString();
            shown += QString("Picture { width: 80; height: 80; source: '%1/%2' }").arg(atlas, sprite);
        }
    }
    // The marks as the table tints them, for red and for black.
    for (const QString tint : {"white", "black"}) {
        // "badge" is left out here; it is drawn only untinted above.
        for (const QString mark : {"select", "from", "dot"})
            shown += QString("Picture { width: 80; height: 80; source: 'GameMark/%1'; tint: '%2' }")
                         .arg(mark, tint);
    }
    // Flow wraps the 80 by 80 pictures into lines, so the sheet takes in new names without
    // positions being worked out.
    Build("Picture { source: 'BoardSkin/f_board_201'; Flow { anchors.fill: parent; anchors.margins: 20; " +
          shown + " } }");
    Picture("game/TableSprites");

    for (const QString sound : {"Click", "Move", "Start", "Win", "Lose", "Draw"})
        EXPECT_TRUE(UResources::Load<Toolkit::AudioClip>("Audio/Sfx_" + sound)) << sound.toStdString();
    // The calls are spoken in each language; none is shared.
    for (const QString language : {"zh", "zht", "en", "vi"}) {
        for (const QString call : {"Capture", "Check", "Mate"}) {
            const QString name = language + "/Audio/Vo_" + call;
            EXPECT_TRUE(UResources::Load<Toolkit::AudioClip>(name)) << name.toStdString();
        }
    }
    // A clip without a language folder would be a shared one, so loading it has to fail.
    EXPECT_FALSE(UResources::Load<Toolkit::AudioClip>("Audio/Vo_Check"));
    // The preset chat phrases are spoken in the Chinese languages only.
    for (const QString language : {"zh", "zht"}) {
        // The ids run from 0 to 13.
        for (int id = 0; id < 14; ++id) {
            const QString name = language + "/ChatVoice/Chat_" + QString::number(id);
            EXPECT_TRUE(UResources::Load<Toolkit::AudioClip>(name)) << name.toStdString();
        }
    }
}

} // namespace
