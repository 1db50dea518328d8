/*
 * Builds small QML scenes, most with one deliberate flaw, and looks for that flaw in the report on
 * the whole window.
 */
#include "support/LayoutCheck.h"

#include "support/WindowTest.h"

namespace {

using LayoutCheckTest = Testing::WindowTest;

// Every picture of the gallery relies on this check, so it must be shown to find each flaw.
TEST_F(LayoutCheckTest, FindsEachKindOfFlaw) {
    // An empty second value marks the scene that must pass. Its text at y 200 stays clear of the
    // button, which ends at 100.
    const std::pair<QString, QString> cases[] = {
        {"ButtonBase { width: 100; height: 100 } Text { y: 200; text: 'Fine'; font.pixelSize: 22 }", ""},
        {"ButtonBase { width: 100; height: 60 }", "too small to touch"},
        {"ButtonBase { x: 680; width: 100; height: 100 }", "outside the window"},
        {"Text { text: 'Tiny'; font.pixelSize: 20 }", "too small to read"},
        {"Text { text: 'Much too long'; font.pixelSize: 30; width: 40 }", "does not fit"},
        {"Text { text: 'Much too long'; font.pixelSize: 30; width: 80; elide: Text.ElideRight }",
         "does not fit"},
        {"ButtonBase { width: 100; height: 100 } Text { text: 'Across'; font.pixelSize: 30 }", "overlaps"},
    };
    for (const auto& [qml, flaw] : cases) {
        QQuickItem* root = Build("Item { " + qml + " }");
        const QString found = Testing::LayoutFlaws(Window()).join("; ");
        // Every string contains the empty one, so the scene without a flaw needs a test of its
        // own.
        EXPECT_TRUE(flaw.isEmpty() ? found.isEmpty() : found.contains(flaw))
            << (qml + ": " + found).toStdString();
        // The report covers the whole window, so a scene left standing would add its flaws to the
        // next.
        Toolkit::Destroy(root);
    }
}

} // namespace
