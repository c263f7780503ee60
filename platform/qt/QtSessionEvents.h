#pragma once
#include <QObject>

#include <functional>

// The ways the desktop session ends a Qt program, as plain calls: the
// session manager's commit request (the session is about to end) and the
// last top-level window closed. Each handler runs on the UI thread while
// Qt's signal is delivered, so that it finishes before the session goes.
class QtSessionEvents : public QObject {
public:
    using Handler = std::function<void()>;

    QtSessionEvents();

    void SetCommitRequestHandler(Handler handler) { m_commitRequest = std::move(handler); }
    void SetLastWindowClosedHandler(Handler handler) { m_lastWindowClosed = std::move(handler); }

private:
    Handler m_commitRequest;
    Handler m_lastWindowClosed;
};
