#pragma once
#include "platform/qt/QtUIHost.h"
#include "platform/ui/UILoop.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include <chrono>
#include <cstdlib>
#include <memory>

// One Qt host for the whole test program, on the offscreen platform unless
// another one is asked for.
class QtTestEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        Restart();
    }
    void TearDown() override { s_host.reset(); }

    static QtUIHost& Host() { return *s_host; }
    // Ends the host, as the program's end does, and starts a new one, as
    // the next program run in the same process does.
    static void Restart()
    {
        static int argc = 1;
        static char name[] = "tests_qt";
        static char* argv[] = {name, nullptr};
        s_host.reset();
        s_host = std::make_unique<QtUIHost>(argc, argv);
    }

    // Runs Qt's event loop until `done` holds; false when it did not within
    // a long while.
    template <typename Predicate>
    static bool PumpUntil(Predicate done)
    {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > giveUp)
                return false;
            Host().ProcessEvents(std::chrono::milliseconds(5));
        }
        return true;
    }

private:
    static inline std::unique_ptr<QtUIHost> s_host;
};

// A mouse event as the window system would deliver it to the widget.
inline void SendMouse(QWidget* widget, QEvent::Type type, Qt::MouseButton button, QPoint at,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)), button, held, modifiers);
    QApplication::sendEvent(widget, &event);
}
