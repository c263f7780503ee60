#include "platform/kit/ManagedPopupBar.h"

#include "platform/kit/PopupWindowManager.h"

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
    if (!window || window->GetParent() != this)
        return std::nullopt;
    m_manager->UpdateWindowObjData();
    const CRect rect = window->GetWindowRect();
    window->MoveWindow({0, 0, rect.Width(), rect.Height()});
    window->ShowWindow(SW_SHOWNA);
    return CSize{rect.Width(), rect.Height()};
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
    if (IEventObserver* observer = m_manager ? m_manager->GetWindowEventObserver() : nullptr)
        observer->OnPopupClosed();
    PopupBar::OnDestroy();
}

void ManagedPopupBar::OnPaint(Graphics& graphics)
{
    if (!m_manager || !m_manager->FillWindowObjBackground(graphics))
        PaintManager::Get().FillPopupBar(graphics, GetClientRect());
}
