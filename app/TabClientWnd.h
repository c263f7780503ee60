#pragma once
#include "platform/res/MenuItem.h"
#include "platform/util/Geometry.h"

#include <functional>
#include <string>
#include <vector>

class PanelFrame;
class Wnd;

// The tab strip over the main frame's MDI client: one tab per panel, with
// the panel document's title as caption, then the new-window tab that opens
// a new panel. Renaming a tab, its context menu (menu 887) and moving tabs
// live here; the window layer shows the strip and reports clicks by tab
// index. UI thread only.
class TabClientWnd {
public:
    static constexpr unsigned kMenuId = 887;
    // Flags of the strip: arrows hidden and active-files button shown at
    // creation, close buttons hidden while there is one panel.
    static constexpr unsigned kFlagsAtCreation = 13;
    static constexpr unsigned kFlagHideClose = 2;

    // Shows a menu at a screen point and answers the chosen command (0: none).
    using TrackPopup = std::function<unsigned(const std::vector<MenuItem>& menu, CPoint screenPoint)>;
    using ShowError = std::function<void(const std::wstring& text)>;

    void SetTrackPopup(TrackPopup trackPopup) { m_trackPopup = std::move(trackPopup); }
    void SetShowError(ShowError showError) { m_showError = std::move(showError); }

    void AddItem(PanelFrame* panel);
    void RemoveItem(PanelFrame* panel);
    const std::vector<PanelFrame*>& GetItems() const { return m_items; }
    // Captions of the panel tabs in tab order.
    std::vector<std::wstring> GetCaptions() const;
    int IndexOf(const PanelFrame* panel) const;

    void SetFlags(unsigned flags) { m_flags = flags; }
    unsigned GetFlags() const { return m_flags; }
    // 0 top, 1 left, 2 bottom, 3 right.
    void SetPosition(unsigned position) { m_position = position; }
    unsigned GetPosition() const { return m_position; }
    void ShowNewWindowTab(bool show, unsigned command);
    bool HasNewWindowTab() const { return m_newWindowTab; }
    unsigned GetNewWindowCommand() const { return m_newWindowCommand; }
    // Panel tabs plus the new-window tab.
    int GetTabCount() const;

    // Set while a display style is edited: no panel switch, rename or menu.
    void SetLock(bool locked) { m_locked = locked; }
    bool IsLocked() const { return m_locked; }
    bool OnBeforeItemClick() const { return !m_locked; }

    // A panel tab (not the new-window tab) that may be renamed or get the menu.
    bool IsRenamableTab(int tabIndex) const;

    // Double click: the kit handles it first, then the rename starts.
    void OnLButtonDblClk(int tabIndex);
    // A press elsewhere abandons an open rename.
    void OnButtonDown();
    // The rename editor, while open, names the panel at this index.
    int GetRenameIndex() const { return m_renameItem ? IndexOf(m_renameItem) : -1; }
    // The editor's checks: false (the error shown) for a name the rule
    // refuses.
    bool ValidateText(const std::wstring& text);
    // The editor closed; an accepted text becomes the unique, checked caption.
    bool ReceiveText(const std::wstring& text, bool accepted);

    // The menu for the tab at `tabIndex`, with disabled items greyed.
    std::vector<MenuItem> BuildContextMenu(int tabIndex, int panelCount) const;
    // Right button released on a tab: the menu, then its command.
    void OnRButtonUp(int tabIndex, CPoint screenPoint, int panelCount, Wnd& mainFrame);
    void RunContextCommand(unsigned command, int tabIndex, Wnd& mainFrame);
    bool MoveTab(int tabIndex, int step);

private:
    int LastMovableIndex() const;
    bool CheckName(const std::wstring& text);

    std::vector<PanelFrame*> m_items;
    unsigned m_flags = 0;
    unsigned m_position = 0;
    bool m_newWindowTab = false;
    unsigned m_newWindowCommand = 0;
    bool m_locked = false;
    PanelFrame* m_renameItem = nullptr;
    TrackPopup m_trackPopup;
    ShowError m_showError;
};

// `text`, or "text (n)" with the smallest n from 1 up, so that it equals the
// caption of no tab other than `item`'s.
std::wstring MakeUniqueTabCaption(const TabClientWnd& workspace, const std::wstring& text, const PanelFrame* item);
