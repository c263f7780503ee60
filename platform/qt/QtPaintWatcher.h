#pragma once
#include <QObject>

#include <chrono>

class QEventLoop;
class QWidget;

// Runs Qt's event loop until a widget has been painted once: the moment a
// start-up is measured to.
class QtPaintWatcher : public QObject {
public:
    // False when the widget was not painted within `timeout`.
    static bool WaitUntilPainted(QWidget& widget, std::chrono::milliseconds timeout);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit QtPaintWatcher(QEventLoop& loop) : m_loop(loop) {}

    QEventLoop& m_loop;
    bool m_painted = false;
};
