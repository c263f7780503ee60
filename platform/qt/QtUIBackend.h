#pragma once
#include "platform/ui/IUIBackend.h"

#include <QObject>
#include <QTimer>

#include <vector>

class QEventLoop;

class UILoop;

// Runs the UI loop on Qt's event loop: a posted event per batch of posted
// messages, one precise QTimer for the earliest window timer, a zero timer
// for the idle pass, and WM_ACTIVATEAPP to every top-level window when the
// application becomes active or inactive; modal loops are nested
// QEventLoops. Lives on the UI thread.
class QtUIBackend : public QObject, public IUIBackend {
public:
    explicit QtUIBackend(UILoop& loop);
    ~QtUIBackend() override;

    void Wake() override;
    void TimersChanged() override;
    void IdleRequested() override;
    void Quit(int exitCode) override;
    // Qt's application loop, until a quit.
    int RunApplicationLoop();
    void RunNestedLoop() override;
    void ExitNestedLoop() override;
    std::unique_ptr<IWndPeer> CreatePeer(Wnd& window) override;
    CSize GetScreenSize() const override;
    std::optional<CPoint> GetPointerPos() const override;

protected:
    bool event(QEvent* event) override;

private:
    void ApplicationStateChanged(Qt::ApplicationState state);

    UILoop& m_loop;
    QTimer m_timer;
    bool m_active = false;
    bool m_inApplicationLoop = false;
    std::vector<QEventLoop*> m_nested; // innermost last
};
