#pragma once
#include "platform/core/ERibbonTabLevel.h"
#include "platform/kit/RibbonBar.h"

#include <memory>

class ValmoroRibbonControlTab;
class ValmoroTab;

// The main window's ribbon. It remembers the tab level the user last chose,
// so that context switching can come back to it, and ignores input while
// the print dialog is open. It has no quick-access toolbar.
class ValmoroRibbonBar : public RibbonBar {
public:
    ValmoroRibbonBar();

    using RibbonBar::AddTab;
    // Adds `tab` at the end under the string id, with its caption, tooltip
    // and keyboard tip from the string table; null when it is not added.
    ValmoroTab* AddTab(unsigned stringId, std::unique_ptr<ValmoroTab> tab);
    ValmoroRibbonControlTab* GetValmoroControlTab() const;
    // A tab text without a line feed is the caption; else its parts are
    // unused, tooltip, caption (the tooltip when empty) and keyboard tip.
    static void ApplyTabText(RibbonTab& tab, const std::wstring& text);

    ERibbonTabLevel GetRememberedLevel() const { return m_nRememberedLevel; }
    RibbonTab* GetRememberedTab() const { return m_pRememberedTab; }
    // Remembers `level` and the selected tab when it is of that level.
    void RememberSelectedTabLevel(ERibbonTabLevel level);

    bool IsInputBlocked() const { return m_bInputBlocked; }
    void SetInputBlocked(bool blocked) { m_bInputBlocked = blocked; }

    std::unique_ptr<PopupBar> CreateContextMenu() override;

protected:
    // A tab is built before it shows.
    void OnTabChanged(RibbonTab* tab) override;
    void OnLButtonDown(unsigned flags, CPoint point) override;
    void OnMouseMove(unsigned flags, CPoint point) override;

private:
    ERibbonTabLevel m_nRememberedLevel = ertlNone;
    RibbonTab* m_pRememberedTab = nullptr;
    bool m_bInputBlocked = false;
};
