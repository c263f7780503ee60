/*
 * Runs style-edit mode, in which one module window is alone in its panel, centred and disabled,
 * while a command target edits its style from extra ribbon tabs. `EditStyle` finds the style's
 * kind and makes the target, `EnterEditStyleMode` records what has to be put back and changes the
 * window and the frame, and `LeaveEditStyleMode` undoes it. `m_inEditMode` guards all of this:
 * entering needs it off, and leaving, positioning and `GetEditedWindow` do nothing useful without
 * it.
 */
#include "styles/StyleEditModeHandler.h"

#include "platform/core/ModuleWndBase.h"
#include "platform/kit/RibbonTab.h"
#include "platform/ui/CmdTarget.h"
#include "platform/ui/WindowStyles.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/WndFrame.h"
#include "platform/util/TextHelper.h"
#include "ribbon/RibbonsFactory.h"
#include "styles/IStyleEditFrame.h"
#include "styles/StyleEditKinds.h"

namespace {

// Whether `window` is `ancestor` or lies inside it.
bool IsWithin(Wnd* window, const Wnd& ancestor)
{
    for (; window; window = window->GetParent())
        if (window == &ancestor)
            return true;
    return false;
}

} // namespace

// Built on first use, which is also when the table of kinds is read. The single instance means one
// edited window at a time.
StyleEditModeHandler& StyleEditModeHandler::Instance()
{
    static StyleEditModeHandler handler;
    return handler;
}

StyleEditModeHandler::StyleEditModeHandler()
    : m_beforeEnteringMessage(L"StyleEditModeHandler_BeforeEnteringEditMode_Message"),
      m_kinds(StyleEditKinds::All())
{
}

std::wstring StyleEditModeHandler::FormatTitle(const std::wstring& noun)
{
    std::wstring title = kTitleFormat;
    TextHelper::ReplaceFirst(title, L"%s", noun);
    return title;
}

// The handle is looked up on each call instead of keeping a pointer, and callers check for null.
// Outside the mode the answer is always null, so the flag must be set before this is used and
// cleared only after.
Wnd* StyleEditModeHandler::GetEditedWindow() const
{
    return m_inEditMode ? Wnd::FromHandle(m_editedWindow) : nullptr;
}

void StyleEditModeHandler::EditStyle(const std::wstring& title, const std::shared_ptr<StyleBase>& style)
{
    // Modes do not nest: a call while one is on is ignored, without a message.
    if (!style || m_inEditMode || !m_frame)
        return;
    // The tabs have to be created before `FindTab` can look them up below.
    RibbonsFactory* ribbons = m_frame->GetStyleEditRibbons();
    if (!ribbons || !ribbons->CreateStyleEditTabs())
        return;
    const StyleType type = style->GetType();
    for (const StyleKind& kind : m_kinds) {
        if (kind.type != type)
            continue;
        std::set<RibbonTab*> tabs;
        for (unsigned id : kind.tabIds)
            tabs.insert(ribbons->FindTab(id));
        // The target exists before the window is checked. If entering is refused, the target is
        // simply released again.
        EnterEditStyleMode(kind.makeTarget(style), title, tabs);
        return;
    }
}

// Climbs to the ancestor directly below the panel's view, since that is the window whose siblings
// get hidden: with view, frame and module window nested in that order, the frame is returned. A
// window outside the view is returned itself.
Wnd* StyleEditModeHandler::PanelChildOf(Wnd* window) const
{
    Wnd* view = m_frame->GetEditedPanelView();
    for (Wnd* each = window; each; each = each->GetParent())
        if (each->GetParent() == view)
            return each;
    return window;
}

void StyleEditModeHandler::EnterEditStyleMode(std::shared_ptr<CmdTarget> target, const std::wstring& title,
                                              const std::set<RibbonTab*>& tabs)
{
    ModuleWndBase* module = m_frame ? m_frame->GetActiveModuleWnd() : nullptr;
    Wnd* window = module && module->GetWnd() && Wnd::IsWindow(module->GetWnd()->GetSafeHwnd())
                      ? PanelChildOf(module->GetWnd())
                      : nullptr;
    // Everything that can refuse the mode is checked before the first change, so a refusal leaves
    // nothing to undo.
    if (!window || !window->GetParent() || !target)
        return;
    // `MoveWindow` takes the parent's client coordinates, so the corner is saved in those. The
    // size is not saved because centring keeps it.
    CRect rect = window->GetWindowRect();
    window->GetParent()->ScreenToClient(rect);
    m_savedLeft = rect.left;
    m_savedTop = rect.top;
    m_editedWindow = window->GetSafeHwnd();
    m_editedModule = module;
    // Must precede the positioning and `HideSiblings`, which both find the window through this
    // flag.
    m_inEditMode = true;
    UpdateEditedWindowPosition();
    m_commandTarget = std::move(target);
    m_tabsToShow = tabs;
    m_frame->SetPanelTabsLock(true);
    if (RibbonsFactory* ribbons = m_frame->GetStyleEditRibbons())
        ribbons->ShowStyleEditTabs(true, m_tabsToShow);
    HideSiblings();
    m_title = title;
    m_frame->RefreshCaptions();
    m_frame->SetReducedSystemMenu();
    window->SendMessage(m_beforeEnteringMessage.GetId(), 0, 0);
    window->GetParent()->Invalidate(true);
    module->EnterEditStyleMode();
    window->EnableWindow(false);
    // A disabled window takes no keys: letters typed while editing (say
    // into the disabled name box) must not search the edited rows.
    if (IsWithin(Wnd::GetFocus(), *window))
        window->GetTopLevelParent()->SetFocus();
}

void StyleEditModeHandler::HideSiblings()
{
    Wnd* window = GetEditedWindow();
    // A copy: hiding does not reorder, but a window's handlers may.
    const std::vector<Wnd*> siblings = window->GetParent()->GetChildren();
    for (Wnd* sibling : siblings) {
        // Its own flag: a window of a panel not shown yet counts as shown.
        if (sibling == window || (sibling->GetStyle() & WS_VISIBLE) == 0)
            continue;
        // Only windows hidden here are recorded, so one that was already hidden stays hidden when
        // the mode ends.
        m_hiddenWindows.push_back(sibling->GetSafeHwnd());
        sibling->ShowWindow(SW_HIDE);
    }
}

void StyleEditModeHandler::ShowHiddenSiblings()
{
    // A sibling destroyed during the mode no longer resolves and is skipped. `SW_SHOWNA` shows the
    // others without activating them.
    for (WndHandle handle : m_hiddenWindows)
        if (Wnd* sibling = Wnd::FromHandle(handle))
            sibling->ShowWindow(SW_SHOWNA);
    m_hiddenWindows.clear();
}

void StyleEditModeHandler::UpdateEditedWindowPosition()
{
    if (!m_inEditMode)
        return;
    Wnd* window = GetEditedWindow();
    // The window is gone or has no parent, so there is nothing left to edit and the mode ends
    // here.
    if (!window || !window->GetParent()) {
        LeaveEditStyleMode();
        return;
    }
    Wnd* parent = window->GetParent();
    const CRect area = parent->GetClientRect();
    CRect rect = window->GetWindowRect();
    parent->ScreenToClient(rect);
    // Only the content shows: the caption, its buttons and the edges are
    // cut away, and what is left sits in the middle.
    const int left = (area.left + area.right) / 2 - rect.Width() / 2;
    // In an area 600 high a window of 200 gets 300 - 100 = 200. One of 700 gets 300 - 350 = -50
    // and is cut evenly above and below.
    const int top = (area.top + area.bottom) / 2 - rect.Height() / 2;
    window->MoveWindow(left, top, rect.Width(), rect.Height());
    window->BringWindowToTop();
    WndFrame::SetWindowRgn(*window, window->GetClientRect());
    parent->Invalidate(true);
}

void StyleEditModeHandler::LeaveEditStyleMode()
{
    if (!m_inEditMode)
        return;
    ShowHiddenSiblings();
    if (RibbonsFactory* ribbons = m_frame ? m_frame->GetStyleEditRibbons() : nullptr)
        ribbons->ShowStyleEditTabs(false, {});
    m_tabsToShow.clear();
    // The caller may still be inside the target (Save, Discard): it holds
    // its own reference for the whole dispatch.
    m_commandTarget.reset();
    // Fetched while the flag is still on; after it is cleared the window could no longer be found.
    Wnd* window = GetEditedWindow();
    ModuleWndBase* module = GetEditedModuleWnd();
    if (window) {
        WndFrame::SetWindowRgn(*window, std::nullopt);
        CRect rect = window->GetWindowRect();
        window->GetParent()->ScreenToClient(rect);
        // The old corner comes back, but with the present size, so a resize during the mode is
        // kept.
        window->MoveWindow(m_savedLeft, m_savedTop, rect.Width(), rect.Height());
    }
    // Cleared before the frame refreshes, so anything that asks for the edited window from there
    // on gets null.
    m_inEditMode = false;
    if (m_frame) {
        m_frame->InvalidateFrame();
        if (window)
            window->GetParent()->Invalidate(true);
        m_frame->RefreshCaptions();
        m_frame->RestoreSystemMenu();
        m_frame->SetPanelTabsLock(false);
    }
    // If the window was destroyed the module is not called, but the frame is still restored above
    // and below.
    if (window && module) {
        module->LeaveEditStyleMode();
        module->RedrawAfterLayoutMayChanged();
        module->OnBeforeLeavingStyleEditMode();
        // Enabled before `Activate`, because a disabled window cannot take the keyboard.
        window->EnableWindow(true);
        module->Activate();
    }
    m_title.clear();
    if (m_frame) {
        m_frame->UpdateRibbonContextWithoutModule();
        m_frame->RefreshModuleWindows();
    }
    m_editedWindow = WndHandle{};
    m_editedModule = nullptr;
}
