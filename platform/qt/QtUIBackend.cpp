#include "platform/qt/QtUIBackend.h"

#include "platform/qt/QtScreenGraphics.h"
#include "platform/qt/QtWndPeer.h"
#include "platform/ui/ScreenGraphics.h"
#include "platform/ui/UILoop.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/Wnd.h"

#include <QGuiApplication>
#include <QScreen>
#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>

#include <chrono>

namespace {

const QEvent::Type WakeEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

} // namespace

QtUIBackend::QtUIBackend(UILoop& loop) : m_loop(loop)
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        m_loop.FireDueTimers();
        TimersChanged();
    });
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) { ApplicationStateChanged(state); });
    m_loop.SetBackend(this);
    ScreenGraphics::SetMaker([] { return std::make_unique<QtScreenGraphics>(); });
}

QtUIBackend::~QtUIBackend()
{
    ScreenGraphics::SetMaker({});
    m_loop.SetBackend(nullptr);
}

void QtUIBackend::Wake()
{
    QCoreApplication::postEvent(this, new QEvent(WakeEvent));
}

bool QtUIBackend::event(QEvent* event)
{
    if (event->type() != WakeEvent)
        return QObject::event(event);
    m_loop.ProcessWaitingPosts();
    return true;
}

void QtUIBackend::TimersChanged()
{
    const auto next = m_loop.NextTimerDue();
    if (!next) {
        m_timer.stop();
        return;
    }
    // Rounded up, so that the timer never wakes before the window timer is due.
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(*next - m_loop.Now());
    m_timer.start(std::max(wait, std::chrono::milliseconds(0)));
}

void QtUIBackend::IdleRequested()
{
    // A command runs the pass at once; the one queued here is then done.
    QTimer::singleShot(0, this, [this] {
        if (m_loop.IsIdleRequested())
            m_loop.RunIdle();
    });
}

void QtUIBackend::Quit(int exitCode)
{
    // Qt keeps an exit asked outside its application loop and ends every
    // later loop at once, so a program started again in the same process
    // would see no events; there only our own nested loops end.
    if (m_inApplicationLoop) {
        QCoreApplication::exit(exitCode);
        return;
    }
    for (QEventLoop* nested : m_nested)
        nested->exit(exitCode);
}

int QtUIBackend::RunApplicationLoop()
{
    m_inApplicationLoop = true;
    const int exitCode = QCoreApplication::exec();
    m_inApplicationLoop = false;
    return exitCode;
}

void QtUIBackend::RunNestedLoop()
{
    QEventLoop loop;
    m_nested.push_back(&loop);
    loop.exec();
    m_nested.pop_back();
}

void QtUIBackend::ExitNestedLoop()
{
    if (!m_nested.empty())
        m_nested.back()->exit();
}

std::unique_ptr<IWndPeer> QtUIBackend::CreatePeer(Wnd& window)
{
    return std::make_unique<QtWndPeer>(window);
}

CSize QtUIBackend::GetScreenSize() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    const QSize size = screen->virtualSize();
    return {size.width(), size.height()};
}

std::optional<CPoint> QtUIBackend::GetPointerPos() const
{
    // The offscreen platform has no pointer of its own: its mouse is only
    // the events it is sent.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        return std::nullopt;
    const QPoint at = QCursor::pos();
    return CPoint{at.x(), at.y()};
}

void QtUIBackend::ApplicationStateChanged(Qt::ApplicationState state)
{
    const bool active = state == Qt::ApplicationActive;
    if (active == m_active)
        return;
    m_active = active;
    for (WndHandle handle : Wnd::GetTopLevelWindows()) {
        if (Wnd* window = Wnd::FromHandle(handle))
            window->SendMessage(WM_ACTIVATEAPP, active ? 1u : 0u);
    }
}
