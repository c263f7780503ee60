#pragma once
#include "platform/ui/Wnd.h"

#include <string>
#include <vector>

// The kit's tab control: a row of tabs over one page at a time. Each tab
// names a child window (its page), which the control shows in the area under
// the row while its tab is selected and hides otherwise. A click on a tab
// selects it; the focus goes on to the shown page. Keys, wherever the focus
// is inside the control: Ctrl+Tab and Ctrl+Page Down select the next tab,
// Ctrl+Shift+Tab and Ctrl+Page Up the previous one, both wrapping; on the
// control itself the Left and Right arrows step without wrapping and Home
// and End go to the first and last tab. UI thread only.
class TabCtrl : public Wnd {
public:
    static constexpr int kTabHeight = 22;

    // Appends a tab for `page` (a child of this control); its index.
    int AddPage(const std::wstring& caption, Wnd* page);
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    Wnd* GetPage(int index) const;
    const std::wstring& GetCaption(int index) const;
    int GetCurSel() const { return m_selected; }
    // Shows the page of that tab; nothing for an index out of range.
    void SetCurSel(int index);
    // The area pages take, in client coordinates; a control may place its
    // pages otherwise.
    virtual CRect GetPageRect() const;
    // Where the tab of that index is drawn; empty when none.
    CRect GetTabRect(int index) const;

    bool PreTranslateMessage(Msg& message) override;

protected:
    // Shows `page` and hides the others.
    virtual void ActivateView(Wnd* page);
    // After the user picked another tab.
    virtual void OnSelChange() {}

    void OnSize(unsigned type, int cx, int cy) override;
    void OnPaint(Graphics& graphics) override;
    bool OnEraseBkgnd(Graphics& graphics) override;
    void OnLButtonDown(unsigned flags, CPoint point) override;
    void OnKeyDown(unsigned key, unsigned repeatCount, unsigned flags) override;
    void OnSetFocus(Wnd* other) override;

private:
    // Selects `index` as the user's choice: the page shown, OnSelChange told.
    void SelectByUser(int index);

    struct Page {
        std::wstring caption;
        Wnd* window;
    };
    std::vector<Page> m_pages;
    int m_selected = -1;
};
