#include "support/Test.h"
#include "toolkit/Stage.h"

#include <QGuiApplication>
#include <QLoggingCategory>

// Libraries that keep memory for the life of the process. Our own code must leak nothing.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libjvm\n";
}

// The Java machine raises SIGSEGV on purpose, and has handlers of its own for it.
extern "C" const char* __asan_default_options() {
    return "handle_segv=0:print_suppressions=0";
}

int main(int argc, char** argv) {
    const QTemporaryDir runtimeFolder;
    qputenv("XDG_RUNTIME_DIR", qPrintable(runtimeFolder.path()));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    qputenv("SDL_AUDIODRIVER", "dummy");
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("TZ", "UTC");

    testing::InitGoogleMock(&argc, argv);
    const QGuiApplication application(argc, argv);
    QLoggingCategory::setFilterRules("xiangqi.info=true");
    Toolkit::Stage::ChooseRenderer();
    Toolkit::Time::SetClock(Testing::VirtualClock::Get());
    return RUN_ALL_TESTS();
}
