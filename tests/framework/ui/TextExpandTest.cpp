/*
 * Checks TextExpand in two ways: the underline geometry as plain arithmetic, and the drawn text in
 * a real window. The first test feeds TextEffect::Underlines hand-made metrics, so its expected
 * bars do not depend on a font. The other two build QML and look at pixels or at the resulting
 * height.
 */
#include "framework/ui/widgets/TextExpand.h"
#include "support/WindowTest.h"

using UI::TextEffect;

namespace {

/// "abcd", "ef" and "gh" on lines 20 high, every character 10 wide.
UI::TextMetrics ThreeLines() {
    // The indices run through the breaks: a to d are 0 to 3, the first break is 4, e and f are 5
    // and 6, the second break is 7, g and h are 8 and 9. Each line entry holds its first index,
    // its top and its height.
    UI::TextMetrics metrics{"abcd\nef\ngh", {}, {{0, 0, 20}, {5, 20, 20}, {8, 40, 20}}};
    // The values 40 and the second 20 belong to the two line breaks, which have a place and a
    // width like other characters.
    for (const qreal x : {0, 10, 20, 30, 40, 0, 10, 20, 0, 10})
        metrics.characters.append({x, 10});
    return metrics;
}

TEST(TextEffectTest, UnderlinesFollowTheSettings) {
    // Restricts the underline to the given ranges. A point holds the first and the last index,
    // both included.
    const auto only = [](QList<QPoint> ranges, TextEffect effect = {}) {
        effect.useCustomLineIndexArray = true;
        effect.customLineIndexArray = ranges;
        return effect;
    };
    // A bar 2 high is centred on the bottom edge of its line: 20 - 2 / 2 = 19. In the spaced case
    // character 1 moves to 10 + 1 * 2 = 12 and character 3 ends at 40 + 3 * 2 = 46, which makes
    // the width 34; the second line drops by 5 to 44. Without lineHeightJustify the half height is
    // not taken off, so the middle gives 10 + 3 = 13.
    const struct {
        const char* what;
        TextEffect effect;
        QList<QRectF> bars;
    } cases[] = {
        {"every line, without its break", {}, {{0, 19, 40, 2}, {0, 39, 20, 2}, {0, 59, 20, 2}}},
        {"with the break", only({{0, 4}}, {.ignoreBreakSign = false}), {{0, 19, 50, 2}}},
        {"backwards, over three lines", only({{8, 2}}), {{20, 19, 20, 2}, {0, 39, 20, 2}, {0, 59, 10, 2}}},
        {"cut to the text", only({{-3, 0}, {9, 99}}), {{0, 19, 10, 2}, {10, 59, 10, 2}}},
        {"outside, or only a break", only({{10, 12}, {-4, -2}, {4, 4}}), {}},
        {"spaced",
         only({{1, 3}, {5, 5}}, {.useAlign = true, .wordSpace = 2, .lineSpace = 5}),
         {{12, 19, 34, 2}, {0, 44, 10, 2}}},
        {"spacing switched off", only({{6, 6}}, {.wordSpace = 2, .lineSpace = 5}), {{10, 39, 10, 2}}},
        {"through the middle",
         only({{0, 0}}, {.lineHeightJustify = false, .lineOffset = 3, .lineAlignToMiddle = true}),
         {{0, 13, 10, 2}}},
    };
    // Bound by value, because the loop changes effect and the table is const.
    for (auto [what, effect, bars] : cases) {
        // Ranges and spacing alone must draw nothing until useUnderline is set.
        EXPECT_TRUE(effect.Underlines(ThreeLines()).isEmpty()) << what;
        effect.useUnderline = true;
        effect.lineHeight = 2;
        EXPECT_EQ(effect.Underlines(ThreeLines()), bars) << what;
        EXPECT_TRUE(effect.Underlines({"", {}, {{0, 0, 20}}}).isEmpty()) << what;
    }
}

using TextExpandTest = Testing::WindowTest;

TEST_F(TextExpandTest, EachCharacterGetsTheFourCornersWhereTheSpacingPutsIt) {
    OpenWindow();
    // The blocks are 100 wide and wordSpace adds 50, so the second starts at 150. The full block
    // glyph fills its cell, which lets the corner colours be read directly.
    Build(R"(Rectangle { TextExpand {
        text: "██"; font.family: "Noto Sans CJK SC"; font.pixelSize: 100
        useAlign: true; wordSpace: 50
        useGradientColor: true
        gradientColor1: "#f00"; gradientColor2: "#0f0"; gradientColor3: "#00f"; gradientColor4: "#000"
    } })");
    const QImage frame = Window().grabWindow();
    // Keeps the top bit of each colour channel and drops alpha, so a blended pixel still counts as
    // the corner colour it is nearest to: red becomes 0x800000 and white 0x808080.
    const auto roughly = [&](int x, int y) { return frame.pixel(x, y) & 0x808080; };
    for (const int left : {0, 150}) {
        EXPECT_EQ(roughly(left + 10, 40), 0x800000u);
        EXPECT_EQ(roughly(left + 90, 40), 0x008000u);
        EXPECT_EQ(roughly(left + 10, 115), 0x000080u);
        EXPECT_EQ(roughly(left + 90, 115), 0x000000u);
    }
    // x = 125 lies in the gap between 100 and 150, where the white background must show through.
    EXPECT_EQ(roughly(125, 80), 0x808080u);
}

TEST_F(TextExpandTest, TextWrapsAndTakesItsLineSpacingIntoItsHeight) {
    OpenWindow({1440, 1000});
    Toolkit::Stage::Ins->SetPixelsPerUnit(2);
    // In the last text the range 16 to 27 covers "terms of use" and leaves out the full stop at
    // 28.
    Build(R"(Rectangle { color: "#f4ead5"; Column {
        x: 40; y: 20; spacing: 8; scale: 2; transformOrigin: Item.TopLeft
        TextExpand {
            text: "中国象棋"; font.family: "LXGW WenKai"; font.pixelSize: 96; font.bold: true
            useAlign: true; wordSpace: 24; useGradientColor: true
            gradientColor1: "#e8a020"; gradientColor2: "#c03020"; gradientColor3: "#c03020"; gradientColor4: "#401008"
        }
        TextExpand {
            id: wrapped
            width: 600; horizontalAlignment: Text.AlignHCenter
            text: "Cờ tướng: the first office of a cannon is to find a <b>screen</b>.\n\n楚河汉界\n"
            font.family: "Noto Sans CJK SC"; font.pixelSize: 30
            useAlign: true; lineSpace: 6; useUnderline: true; lineColor: "#c03020"
        }
        TextExpand {
            text: "I have read the terms of use."; font.pixelSize: 30
            useUnderline: true; lineColor: "#205080"
            useCustomLineIndexArray: true; customLineIndexArray: [Qt.point(16, 27)]
        }
    } })");
    // Four lines of about 43.5 and three gaps of 6 make 192. A gap added after the last line too
    // would give 198, outside the tolerance of 4. The scale of the Column does not enter into
    // height().
    EXPECT_NEAR(Get("wrapped")->height(), 4 * 43.5 + 3 * 6, 4);
    Picture("text-effect");
}

} // namespace
