/*
 * Hosts a manager's window as the whole content of a popup. PrepareContent has the manager create
 * and fill the window, and its size becomes the popup's; a later size change repeats the measuring
 * and the placement. Showing and closing are passed on to the manager's event observer, and hit
 * tests, key forwarding and background painting consult the manager too.
 */
#include "platform/kit/ManagedPopupBar.h"

#include "platform/kit/MultiMonitor.h"
#include "platform/kit/PopupPlacement.h"
#include "platform/kit/PopupWindowManager.h"

// The window goes here and not in a base destructor, where the virtual call would no longer reach
// this class's OnDestroy.
ManagedPopupBar::~ManagedPopupBar()
{
    // Its OnDestroy tells the manager's observer.
    DestroyWindow();
}

std::optional<CSize> ManagedPopupBar::PrepareContent()
{
    if (!m_manager || !m_manager->CreateWindowObj(this))
        return std::nullopt;
    Wnd* window = m_manager->GetWindowObj();
    // A window that sits under another parent is not this popup's content, so there is nothing to
    // show.
    if (!window || window->GetParent() != this)
        return std::nullopt;
    // Updated before measuring, so that a size changed by the new data counts.
    m_manager->UpdateWindowObjData();
    const CRect rect = window->GetWindowRect();
    window->MoveWindow({0, 0, rect.Width(), rect.Height()});
    window->ShowWindow(SW_SHOWNA);
    return CSize{rect.Width(), rect.Height()};
}

void ManagedPopupBar::OnPopupBarChildSizeChanged()
{
    Wnd* window = m_manager ? m_manager->GetWindowObj() : nullptr;
    if (!IsOpen() || !window || window->GetParent() != this)
        return;
    const CRect rect = window->GetWindowRect();
    const CSize size{rect.Width(), rect.Height()};
    const CRect workArea = MultiMonitor::GetWorkArea(GetAnchor());
    // A popup opened from another goes beside its anchor, a first-level one below it.
    const CPoint at = GetParentPopup() ? PopupPlacement::Beside(GetAnchor(), size, workArea)
                                       : PopupPlacement::Below(GetAnchor(), size, workArea);
    window->MoveWindow({0, 0, size.cx, size.cy});
    MoveWindow({at.x, at.y, at.x + size.cx, at.y + size.cy});
    Invalidate();
}

void ManagedPopupBar::OnPopupShown()
{
    m_manager->OnWindowPoped();
    if (IEventObserver* observer = m_manager->GetWindowEventObserver())
        observer->OnPopupShown();
}

bool ManagedPopupBar::HitTestArea(CPoint screenPoint) const
{
    return PopupBar::HitTestArea(screenPoint) || (m_manager && m_manager->OnMouseHitTest(screenPoint));
}

bool ManagedPopupBar::ForwardsKeys() const
{
    return m_manager && m_manager->IsForwardingKeyHookToNextHookRequired();
}

void ManagedPopupBar::OnDestroy()
{
    // The observer hears of the closing before the base class does its own part.
    if (IEventObserver* observer = m_manager ? m_manager->GetWindowEventObserver() : nullptr)
        observer->OnPopupClosed();
    PopupBar::OnDestroy();
}

void ManagedPopupBar::OnPaint(Graphics& graphics)
{
    if (!m_manager || !m_manager->FillWindowObjBackground(graphics))
        PaintManager::Get().FillPopupBar(graphics, GetClientRect());
}
