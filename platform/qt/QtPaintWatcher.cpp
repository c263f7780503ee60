/*
 * Waits for a widget's paint by running a nested event loop, which either the event filter or the
 * timeout ends.
 */
#include "platform/qt/QtPaintWatcher.h"

#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

bool QtPaintWatcher::WaitUntilPainted(QWidget& widget, std::chrono::milliseconds timeout)
{
    QEventLoop loop;
    QtPaintWatcher watcher(loop);
    widget.installEventFilter(&watcher);
    widget.update();
    // The loop is the timer's receiver, so a timeout still pending is dropped with it on return.
    QTimer::singleShot(timeout, &loop, &QEventLoop::quit);
    loop.exec();
    widget.removeEventFilter(&watcher);
    return watcher.m_painted;
}

bool QtPaintWatcher::eventFilter(QObject* /*watched*/, QEvent* event)
{
    if (event->type() == QEvent::Paint && !m_painted) {
        m_painted = true;
        // Queued: the loop ends once the paint event has been handled.
        QTimer::singleShot(0, &m_loop, &QEventLoop::quit);
    }
    return false;
}
