// The least Qt program that shows one window: the yardstick the program's
// start-up is measured against. Writes the steady clock (nanoseconds) of
// the window's first paint into the file named by its first argument, then
// ends. With "--text" after it the window shows a line of text, and so
// waits, as any program that draws text does, for the font configuration.
#include "platform/qt/QtPaintWatcher.h"

#include <QApplication>
#include <QLabel>

#include <chrono>
#include <cstring>
#include <fstream>
#include <memory>

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    const bool text = argc > 2 && std::strcmp(argv[2], "--text") == 0;
    QApplication application(argc, argv);
    // An empty window asks nothing of fonts.
    const std::unique_ptr<QWidget> window =
        text ? std::make_unique<QLabel>(QStringLiteral("Notowania ciągłe")) : std::make_unique<QWidget>();
    window->resize(1280, 800);
    window->show();
    if (!QtPaintWatcher::WaitUntilPainted(*window, std::chrono::seconds(60)))
        return 1;
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::ofstream(argv[1]) << std::chrono::nanoseconds(now).count();
    return 0;
}
