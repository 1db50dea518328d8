/*
 * Resizes the window case by case and compares the size of a page in its own units with the pixels
 * it covers.
 */
#include "framework/ui/fit/ScreenFit.h"

#include "framework/ui/ShellTest.h"
#include "support/Items.h"

namespace {

using ScreenFitTest = Testing::ShellTest;

TEST_F(ScreenFitTest, ScreensGetAtLeastTheReferenceSizeInsideTheSafeArea) {
    // Margins run left, top, right, bottom in pixels. In the last case 640 - 128 = 512 pixels must
    // hold 1280 units, so a unit is 0.4 pixels and the width comes to 360 / 0.4 = 900.
    const struct {
        QSize window;
        QMarginsF margins;
        QSizeF units;
        QRectF pixels;
    } cases[] = {
        {{360, 640}, {}, {720, 1280}, {0, 0, 360, 640}},
        {{360, 800}, {}, {720, 1600}, {0, 0, 360, 800}},
        {{360, 1000}, {}, {720, 1680}, {0, 80, 360, 840}}, // past the tall limit
        {{640, 640}, {}, {1280, 1280}, {0, 0, 640, 640}},  // a square is upright
        {{840, 360}, {}, {1680, 720}, {0, 0, 840, 360}},
        {{640, 600}, {}, {1280, 960}, {0, 60, 640, 480}},
        {{360, 800}, {0, 40, 0, 10}, {720, 1500}, {0, 40, 360, 750}},
        {{360, 640}, {0, 0, 0, 128}, {900, 1280}, {0, 0, 360, 512}}, // shrunk to fit
    };

    OpenShell();
    CoverWith("");
    for (const auto& [window, margins, units, pixels] : cases) {
        Resize(window);
        // Set in each case, so that no margins carry over from the one before.
        Toolkit::Stage::Ins->SetSafeMargins(margins);
        EXPECT_EQ(Get("Board")->size(), units) << window.width() << "x" << window.height();
        EXPECT_EQ(Testing::SceneRect(Get("Board")), pixels) << window.width() << "x" << window.height();
    }
}

} // namespace
