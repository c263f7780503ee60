#pragma once
#include "platform/ui/DialogControl.h"
#include "platform/ui/ScrollBarCtrl.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// A single-selection list box: items with text and data, LBS_SORT, a
// vertical scroll bar while the items do not fit, the wheel, the keys
// Up, Down, Page Up, Page Down, Home, End and a typed first letter. A
// change of the selection by the user sends LBN_SELCHANGE, a double click
// LBN_DBLCLK (both with LBS_NOTIFY). The combo box's drop-down list is one.
class ListBoxCtrl : public DialogControl {
public:
    ~ListBoxCtrl() override { DestroyWindow(); }

    // Each answers the item's index, or LB_ERR.
    int AddString(const std::wstring& text);
    int InsertString(int index, const std::wstring& text);
    // Answers the count left, or LB_ERR.
    int DeleteString(int index);
    void ResetContent();
    int GetCount() const { return static_cast<int>(m_items.size()); }
    std::wstring GetText(int index) const;
    // The first item with exactly this text (ignoring case), after
    // `after`, wrapping; LB_ERR when none.
    int FindStringExact(int after, const std::wstring& text) const;
    // The first item whose text starts with `prefix` (ignoring case).
    int FindString(int after, const std::wstring& prefix) const;
    void SetItemData(int index, std::uintptr_t data);
    std::uintptr_t GetItemData(int index) const;
    int GetCurSel() const { return m_selection; }
    // -1 clears; LB_ERR for an index out of range.
    int SetCurSel(int index);
    int GetTopIndex() const { return m_top; }
    void SetTopIndex(int index);
    int GetItemHeight() const;
    int GetVisibleCount() const;
    // Item under a client point, or LB_ERR.
    int ItemFromPoint(CPoint point) const;
    // Changes the selection as the user does: LBN_SELCHANGE when it changed.
    void SelectByUser(int index);
    // Draws an item in place of its text (an owner-drawn list); false
    // leaves the text.
    using ItemPainter = std::function<bool(Graphics&, int index, const CRect& row, bool selected)>;
    void SetItemPainter(ItemPainter painter) { m_itemPainter = std::move(painter); }

protected:
    int OnCreate() override;
    unsigned OnGetDlgCode() override;
    void OnSize(unsigned type, int cx, int cy) override;
    void OnPaint(Graphics& graphics) override;
    void OnLButtonDown(unsigned flags, CPoint point) override;
    void OnLButtonDblClk(unsigned flags, CPoint point) override;
    void OnMouseMove(unsigned flags, CPoint point) override;
    void OnLButtonUp(unsigned flags, CPoint point) override;
    bool OnMouseWheel(unsigned flags, short delta, CPoint point) override;
    void OnKeyDown(unsigned key, unsigned repeatCount, unsigned flags) override;
    void OnChar(unsigned character, unsigned repeatCount, unsigned flags) override;
    LResult WindowProc(unsigned message, WParam wParam, LParam lParam) override;

private:
    struct Item {
        std::wstring text;
        std::uintptr_t data = 0;
    };

    void ItemsChanged();
    void EnsureVisible(int index);
    void OnVScroll(unsigned code, int position);
    CRect ItemsArea() const;

    std::vector<Item> m_items;
    ItemPainter m_itemPainter;
    int m_selection = -1;
    int m_top = 0;
    bool m_dragging = false;
    ScrollBarCtrl m_scrollBar;
};
