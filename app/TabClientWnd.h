#pragma once
#include "platform/res/MenuItem.h"
#include "platform/ui/Wnd.h"
#include "platform/util/Geometry.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class PanelFrame;

// The tab strip over the main frame's MDI client: one tab per panel, with
// the panel document's title as caption, then the new-window tab that opens
// a new panel. The strip is a child window of the frame beside the MDI
// client; it draws the tabs in the kit's palette, selects panels on a click,
// renames a tab in place on a double click and shows menu 887 on a right
// click. Tab widths follow the captions' lengths, so that clicks find the
// same tabs with or without a window system. UI thread only.
class TabClientWnd : public Wnd {
public:
    static constexpr unsigned kMenuId = 887;
    // Flags of the strip: arrows hidden and active-files button shown at
    // creation, close buttons hidden while there is one panel.
    static constexpr unsigned kFlagsAtCreation = 13;
    static constexpr unsigned kFlagHideClose = 2;

    // Shows a menu at a screen point and answers the chosen command (0: none).
    using TrackPopup = std::function<unsigned(const std::vector<MenuItem>& menu, CPoint screenPoint)>;
    using ShowError = std::function<void(const std::wstring& text)>;
    using ActivatePanel = std::function<void(PanelFrame& panel)>;
    // The band a horizontal strip takes, and the width of a vertical one.
    static constexpr int kStripHeight = 28;
    static constexpr int kStripWidth = 160;
    // How far apart the two presses of a double click may lie.
    static constexpr int kDoubleClickSlop = 4;

    TabClientWnd();
    ~TabClientWnd() override;

    void SetActivatePanel(ActivatePanel activate) { m_activatePanel = std::move(activate); }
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
    void SetPosition(unsigned position);
    unsigned GetPosition() const { return m_position; }
    void ShowNewWindowTab(bool show, unsigned command);
    bool HasNewWindowTab() const { return m_newWindowTab; }
    unsigned GetNewWindowCommand() const { return m_newWindowCommand; }
    // Panel tabs plus the new-window tab.
    int GetTabCount() const;
    // The panel shown on top of the MDI client, whose tab is selected.
    PanelFrame* GetActiveItem() const;

    // Moves the strip to its side of `area` (the panel area) and answers
    // what is left for the MDI client.
    CRect PlaceStrip(const CRect& area);
    // Where each tab is drawn (client coordinates, after scrolling), in
    // tab order.
    std::vector<CRect> GetTabRects() const;
    // The tab at a client point, or -1 (also over the scroll arrows).
    int HitTest(CPoint point) const;
    // Scrolls the strip so that the panel's tab is shown whole.
    void EnsureVisible(const PanelFrame* panel);
    int GetScroll() const { return m_scroll; }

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
    // The text the open editor holds.
    const std::wstring& GetEditText() const { return m_editText; }
    // Ctrl+A in the editor: the next key replaces the whole text.
    bool IsEditTextSelected() const { return m_editTextSelected; }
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

protected:
    void OnPaint(Graphics& graphics) override;
    void OnLButtonDown(unsigned flags, CPoint point) override;
    void OnLButtonDblClk(unsigned flags, CPoint point) override;
    void OnRButtonDown(unsigned flags, CPoint point) override;
    void OnRButtonUp(unsigned flags, CPoint point) override;
    void OnMouseMove(unsigned flags, CPoint point) override;
    void OnMouseLeave() override;
    void OnKeyDown(unsigned key, unsigned repeatCount, unsigned flags) override;
    void OnChar(unsigned character, unsigned repeatCount, unsigned flags) override;
    // The editor closes when the keys go elsewhere.
    void OnKillFocus(Wnd* other) override;
    // The wheel scrolls a strip that holds more tabs than it shows.
    bool OnMouseWheel(unsigned flags, short delta, CPoint point) override;

private:
    // The tabs laid out from the strip's start, before scrolling.
    std::vector<CRect> LayoutTabs() const;
    // The length of the strip the tabs take, and the part shown of it.
    int ContentLength(const std::vector<CRect>& laidOut) const;
    int ShownLength(bool overflows) const;
    bool Overflows() const;
    // The scroll arrows at the strip's end (back, then forward), while
    // the tabs do not fit.
    CRect ArrowRect(bool forward) const;
    void ScrollBy(int pixels);
    void DrawArrow(Graphics& graphics, bool forward) const;
    int LastMovableIndex() const;
    bool CheckName(const std::wstring& text);
    bool IsVertical() const { return m_position == 1 || m_position == 3; }
    void BeginRename(PanelFrame* panel);
    // Closes an open editor without renaming.
    void CloseEditor();
    void CommitEditor();
    void DrawTab(Graphics& graphics, int index, const CRect& rect) const;
    void DrawNewWindowTab(Graphics& graphics, const CRect& rect) const;
    void DrawEditor(Graphics& graphics, const CRect& rect) const;

    std::vector<PanelFrame*> m_items;
    unsigned m_flags = 0;
    unsigned m_position = 0;
    bool m_newWindowTab = false;
    unsigned m_newWindowCommand = 0;
    bool m_locked = false;
    PanelFrame* m_renameItem = nullptr;
    // Where the keys went before the editor took them.
    WndHandle m_focusBeforeRename{};
    // Where the last left press opened a panel through the new-window tab.
    std::optional<CPoint> m_newPanelPressAt;
    std::wstring m_editText;
    bool m_editTextSelected = false;
    int m_hotTab = -1;
    // How far the tabs are scrolled back, in pixels.
    int m_scroll = 0;
    TrackPopup m_trackPopup;
    ShowError m_showError;
    ActivatePanel m_activatePanel;
};

// `text`, or "text (n)" with the smallest n from 1 up, so that it equals the
// caption of no tab other than `item`'s.
std::wstring MakeUniqueTabCaption(const TabClientWnd& workspace, const std::wstring& text, const PanelFrame* item);
