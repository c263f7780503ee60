#include "app/TabClientWnd.h"

#include "app/PanelFrame.h"
#include "app/PanelView.h"
#include "platform/controls/CtrlsTools.h"
#include "platform/res/ResourceManager.h"

#include <algorithm>

namespace {

constexpr unsigned kCmdNewPanel = 32989;
constexpr unsigned kCmdClose = 33691;
constexpr unsigned kCmdRename = 33692;
constexpr unsigned kCmdMoveUp = 33693;
constexpr unsigned kCmdMoveDown = 33694;
constexpr unsigned kCmdMoveLeft = 33695;
constexpr unsigned kCmdMoveRight = 33696;

std::wstring TrimTrailingSpaces(const std::wstring& text)
{
    const auto end = text.find_last_not_of(L' ');
    return end == std::wstring::npos ? std::wstring() : text.substr(0, end + 1);
}

} // namespace

void TabClientWnd::AddItem(PanelFrame* panel)
{
    if (IndexOf(panel) < 0)
        m_items.push_back(panel);
}

void TabClientWnd::RemoveItem(PanelFrame* panel)
{
    std::erase(m_items, panel);
    if (m_renameItem == panel)
        m_renameItem = nullptr;
}

std::vector<std::wstring> TabClientWnd::GetCaptions() const
{
    std::vector<std::wstring> captions;
    for (const PanelFrame* panel : m_items)
        captions.push_back(panel->GetDocument().GetTitle());
    return captions;
}

int TabClientWnd::IndexOf(const PanelFrame* panel) const
{
    const auto it = std::find(m_items.begin(), m_items.end(), panel);
    return it == m_items.end() ? -1 : static_cast<int>(it - m_items.begin());
}

void TabClientWnd::ShowNewWindowTab(bool show, unsigned command)
{
    m_newWindowTab = show;
    m_newWindowCommand = command;
}

int TabClientWnd::GetTabCount() const
{
    return static_cast<int>(m_items.size()) + (m_newWindowTab ? 1 : 0);
}

bool TabClientWnd::IsRenamableTab(int tabIndex) const
{
    // The last tab is the new-window tab.
    return !m_locked && tabIndex >= 0 && GetTabCount() > 0 && tabIndex < GetTabCount() - 1 + (m_newWindowTab ? 0 : 1);
}

void TabClientWnd::OnLButtonDblClk(int tabIndex)
{
    if (IsRenamableTab(tabIndex))
        m_renameItem = m_items[static_cast<std::size_t>(tabIndex)];
}

void TabClientWnd::OnButtonDown()
{
    m_renameItem = nullptr;
}

bool TabClientWnd::CheckName(const std::wstring& text)
{
    const CtrlsTools::WindowTextCheck check = CtrlsTools::IsAppropriateWindowText(text);
    if (check.statusId != CtrlsTools::WindowTextNotAcceptable)
        return true;
    if (m_showError)
        m_showError(check.statusText);
    return false;
}

bool TabClientWnd::ValidateText(const std::wstring& text)
{
    return CheckName(TrimTrailingSpaces(text));
}

bool TabClientWnd::ReceiveText(const std::wstring& text, bool accepted)
{
    PanelFrame* item = std::exchange(m_renameItem, nullptr);
    if (!accepted || !item)
        return false;
    const std::wstring caption = MakeUniqueTabCaption(*this, TrimTrailingSpaces(text), item);
    // The unique form is what becomes a file name; check that one.
    if (!CheckName(caption))
        return false;
    item->GetDocument().SetTitle(caption);
    if (item->GetActiveView())
        item->GetActiveView()->SetWindowText(caption);
    return true;
}

int TabClientWnd::LastMovableIndex() const
{
    return GetTabCount() - (m_newWindowTab ? 2 : 1);
}

std::vector<MenuItem> TabClientWnd::BuildContextMenu(int tabIndex, int panelCount) const
{
    const std::vector<MenuItem>* menu = ResourceManager::Instance().LoadMenu(kMenuId);
    const std::size_t popup = (m_position == 1 || m_position == 3) ? 0 : 1;
    if (!menu || menu->size() <= popup)
        return {};
    std::vector<MenuItem> items = (*menu)[popup].items;
    const bool canMoveForward = !(m_newWindowTab && GetTabCount() < 2) && tabIndex < LastMovableIndex();
    for (MenuItem& item : items) {
        if (item.kind != MenuItem::Kind::Command)
            continue;
        bool enabled = true;
        if (item.id == kCmdClose)
            enabled = panelCount > 1;
        else if (item.id == kCmdMoveUp || item.id == kCmdMoveLeft)
            enabled = tabIndex > 0;
        else if (item.id == kCmdMoveDown || item.id == kCmdMoveRight)
            enabled = canMoveForward;
        item.grayed = !enabled;
    }
    return items;
}

void TabClientWnd::OnRButtonUp(int tabIndex, CPoint screenPoint, int panelCount, Wnd& mainFrame)
{
    if (!IsRenamableTab(tabIndex) || !m_trackPopup)
        return;
    const unsigned command = m_trackPopup(BuildContextMenu(tabIndex, panelCount), screenPoint);
    RunContextCommand(command, tabIndex, mainFrame);
}

void TabClientWnd::RunContextCommand(unsigned command, int tabIndex, Wnd& mainFrame)
{
    if (tabIndex < 0 || tabIndex >= static_cast<int>(m_items.size()))
        return;
    PanelFrame* panel = m_items[static_cast<std::size_t>(tabIndex)];
    switch (command) {
    case kCmdNewPanel:
        mainFrame.SendMessage(WM_COMMAND, kCmdNewPanel);
        break;
    case kCmdClose:
        if (Wnd::IsWindow(panel->GetSafeHwnd()))
            panel->SendMessage(WM_CLOSE);
        break;
    case kCmdRename:
        m_renameItem = panel;
        break;
    case kCmdMoveUp:
    case kCmdMoveLeft:
        MoveTab(tabIndex, -1);
        break;
    case kCmdMoveDown:
    case kCmdMoveRight:
        MoveTab(tabIndex, +1);
        break;
    default:
        break;
    }
}

bool TabClientWnd::MoveTab(int tabIndex, int step)
{
    const int target = tabIndex + step;
    const bool allowed = step < 0 ? tabIndex > 0 : tabIndex < LastMovableIndex();
    if (!allowed || target < 0 || target >= static_cast<int>(m_items.size()))
        return false;
    std::swap(m_items[static_cast<std::size_t>(tabIndex)], m_items[static_cast<std::size_t>(target)]);
    return true;
}

std::wstring MakeUniqueTabCaption(const TabClientWnd& workspace, const std::wstring& text, const PanelFrame* item)
{
    std::vector<std::wstring> others;
    for (const PanelFrame* panel : workspace.GetItems()) {
        if (panel != item)
            others.push_back(panel->GetDocument().GetTitle());
    }
    std::wstring candidate = text;
    for (int n = 1; std::find(others.begin(), others.end(), candidate) != others.end(); ++n)
        candidate = text + L" (" + std::to_wstring(n) + L")";
    return candidate;
}
