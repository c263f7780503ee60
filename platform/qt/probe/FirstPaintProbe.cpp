// The least Qt program that shows one window: the yardstick the program's
// start-up is measured against. Writes the steady clock (nanoseconds) of
// the window's first paint into the file named by its argument, then ends.
#include "platform/qt/QtPaintWatcher.h"

#include <QApplication>
#include <QWidget>

#include <chrono>
#include <fstream>

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    QApplication application(argc, argv);
    QWidget window;
    window.resize(1280, 800);
    window.show();
    if (!QtPaintWatcher::WaitUntilPainted(window, std::chrono::seconds(60)))
        return 1;
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::ofstream(argv[1]) << std::chrono::nanoseconds(now).count();
    return 0;
}
