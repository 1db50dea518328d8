#include "app/Application.h"
#include "toolkit/Stage.h"

#include <QGuiApplication>

#include <iostream>

int main(int argc, char** argv) {
    try {
        // Read before Qt starts, so that a wrong flag is told even where there is no display.
        const auto options = App::Options::Parse(QStringList(argv, argv + argc));
        if (options.help) {
            std::cout << App::Options::Usage();
            return 0;
        }

        const QGuiApplication qt(argc, argv);
        QGuiApplication::setApplicationName("xiangqi");
        Toolkit::Stage::ChooseRenderer();
        return App::Application(options).Run();
    } catch (const std::exception& error) {
        std::cerr << "xiangqi: " << error.what() << std::endl;
        return 1;
    }
}
