/*
 * Runs the life of a popup window, from its placement below an anchor until a press outside it or
 * a closing key ends it. OnCreate registers the object with the mouse and keyboard managers, whose
 * events lead to CloseGivingKeysBack, and OnDestroy takes it off again. The managers are given a
 * pointer to this object, so every way out must pass StopWatching.
 */
#include "ribbon/PopupBarBase.h"

#include "platform/kit/MultiMonitor.h"
#include "platform/kit/PopupPlacement.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowMessages.h"

#include <algorithm>
#include <array>

namespace {

bool ClosesOnPress(unsigned message)
{
    static constexpr std::array<unsigned, 6> presses = {WM_NCLBUTTONDOWN, WM_NCRBUTTONDOWN, WM_NCMBUTTONDOWN,
                                                        WM_LBUTTONDOWN,   WM_RBUTTONDOWN,   WM_MBUTTONDOWN};
    return std::find(presses.begin(), presses.end(), message) != presses.end();
}

bool ClosesOnKey(WParam key) { return key == VK_ESCAPE || key == VK_LWIN || key == VK_RWIN || key == VK_APPS; }

} // namespace

PopupBarBase::~PopupBarBase()
{
    // The derived part has gone: no ClosePopup now, only the watchers and
    // the area observer are let go of.
    if (GetSafeHwnd() == WndHandle{})
        return;
    StopWatching();
    if (m_areaObserver)
        m_areaObserver->OnPopupAreaClosed();
}

bool PopupBarBase::ShowBelow(const CRect& anchor)
{
    const Wnd* focus = GetFocus();
    // Noted before the popup is created, as that can move the focus. A handle is kept, not a
    // pointer, and is looked up again on closing.
    m_keysBefore = focus ? focus->GetSafeHwnd() : WndHandle{};
    if (!CreatePopupWindow() || GetSafeHwnd() == WndHandle{})
        return false;
    const CRect rect = GetWindowRect();
    // The window keeps the size it was created with; only its position is worked out.
    const CSize size{rect.Width(), rect.Height()};
    const CPoint at = PopupPlacement::Below(anchor, size, MultiMonitor::GetWorkArea(anchor));
    MoveWindow({at.x, at.y, at.x + size.cx, at.y + size.cy});
    BringWindowToTop();
    ShowWindow(SW_SHOW);
    if (m_areaObserver)
        m_areaObserver->OnPopupAreaShown(GetWindowRect());
    return OnShown();
}

int PopupBarBase::OnCreate()
{
    const int result = Dialog::OnCreate();
    // After a failed creation, signalled by -1, nothing is registered.
    if (result != -1) {
        MouseManager::Instance().AddObserver(this);
        KeyboardManager::Instance().AddObserver(this);
    }
    return result;
}

void PopupBarBase::OnDestroy()
{
    StopWatching();
    if (m_areaObserver)
        m_areaObserver->OnPopupAreaClosed();
    ClosePopup();
    Dialog::OnDestroy();
}

void PopupBarBase::StopWatching()
{
    MouseManager::Instance().RemoveObserver(this);
    KeyboardManager::Instance().RemoveObserver(this);
}

void PopupBarBase::CloseGivingKeysBack()
{
    bool holding = false;
    // Climbs from the focus window through its parents. Only if the popup or something inside it
    // has the focus is it given back; a focus that has already moved elsewhere is left alone.
    for (const Wnd* window = GetFocus(); window && !holding; window = window->GetParent())
        holding = window == this;
    // Given back first, so that the window system activates its window as
    // this one goes.
    if (Wnd* before = FromHandle(m_keysBefore); holding && before && before->IsWindowVisible())
        before->SetFocus();
    DestroyWindow();
}

bool PopupBarBase::OnMouseEvent(unsigned message, CPoint screenPoint)
{
    if (GetWindowRect().PtInRect(screenPoint))
        return false;
    if (ClosesOnPress(message))
        CloseGivingKeysBack();
    else
        OnOutsideMouseMessage(message);
    // False on every path: even the press that closes the popup is not reported as used.
    return false;
}

bool PopupBarBase::OnKeyboardEvent(unsigned message, WParam key, LParam /*flags*/)
{
    if (message != WM_KEYDOWN || !ClosesOnKey(key))
        return false;
    // The Windows and menu keys close the popup as well, but return false.
    CloseGivingKeysBack();
    // Esc closes this popup only, not the one it hangs from.
    return key == VK_ESCAPE;
}
