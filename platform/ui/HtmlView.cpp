/*
 * Holds an HTML page as text and leaves showing it to a presenter made by an installed function.
 * The presenter exists only between creation and destruction of the window, so each use checks for
 * it first. Page changes and keys flow to the presenter, while link clicks come back and go to the
 * parent as a notification.
 */
#include "platform/ui/HtmlView.h"

#include "platform/ui/WindowMessages.h"

namespace {

constinit HtmlView::PresenterMaker g_presenterMaker = nullptr;

bool IsKeyMessage(unsigned message)
{
    return message == WM_KEYDOWN || message == WM_KEYUP || message == WM_SYSKEYDOWN || message == WM_SYSKEYUP;
}

} // namespace

void HtmlView::SetPresenterMaker(PresenterMaker maker)
{
    g_presenterMaker = maker;
}

HtmlView::~HtmlView()
{
    // Destroying here, while the object is still an HtmlView, lets this class's OnDestroy run;
    // from the base destructor the virtual call would no longer reach it.
    DestroyWindow();
}

void HtmlView::SetHtml(std::wstring html)
{
    m_html = std::move(html);
    if (m_presenter)
        m_presenter->HtmlChanged();
}

void HtmlView::ClickLink(const std::wstring& href)
{
    OnLinkClicked(href);
}

int HtmlView::OnCreate()
{
    if (Wnd::OnCreate() == -1)
        return -1;
    if (g_presenterMaker && GetPeer())
        m_presenter = g_presenterMaker(*this);
    return 0;
}

void HtmlView::OnDestroy()
{
    // The presenter holds on to a view being torn down, so it goes before the base handles the
    // destruction.
    m_presenter.reset();
    Wnd::OnDestroy();
}

LResult HtmlView::WindowProc(unsigned message, WParam wParam, LParam lParam)
{
    if (IsKeyMessage(message) && m_presenter)
        m_presenter->KeyLeftToPresenter();
    return Wnd::WindowProc(message, wParam, lParam);
}

void HtmlView::OnLinkClicked(const std::wstring& href)
{
    Wnd* parent = GetParent();
    if (!parent)
        return;
    LinkNotify notify;
    notify.hwndFrom = GetSafeHwnd();
    notify.idFrom = GetDlgCtrlID();
    notify.code = kLinkClickNotify;
    notify.href = href;
    // The conversion to the base comes before the cast to an integer, so the receiver can read a
    // NotifyHeader first and go down to LinkNotify once the code matches. The object lives on this
    // stack frame, valid only during the send.
    NotifyHeader* header = &notify;
    parent->SendMessage(WM_NOTIFY, GetDlgCtrlID(), reinterpret_cast<LParam>(header));
}
