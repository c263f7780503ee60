#pragma once
#include "platform/res/MenuItem.h"
#include "platform/ui/Font.h"
#include "platform/ui/Wnd.h"

#include <vector>

class MenuTracker;

// One level of a popup menu on screen: lays out its entries, paints them
// and hands every mouse and key message to its tracker, which decides.
class MenuPopupWnd : public Wnd {
public:
    static constexpr int kBorder = 2;
    static constexpr int kGutter = 26;
    static constexpr int kSeparatorHeight = 7;

    MenuPopupWnd(MenuTracker& tracker, const std::vector<MenuItem>& items);
    ~MenuPopupWnd() override { DestroyWindow(); }

    // The size the entries need.
    CSize MeasureSize() const;
    const std::vector<MenuItem>& GetItems() const { return m_items; }
    // Entry under a client point, or -1.
    int HitTest(CPoint point) const;
    CRect GetItemRect(int index) const;
    int GetHotItem() const { return m_hot; }
    void SetHotItem(int index);
    // The entry can be hot: not a separator.
    bool IsSelectable(int index) const;
    // The entry runs or opens: selectable and not grayed.
    bool IsEnabled(int index) const;

    static const Font& MenuFont();

protected:
    void OnPaint(Graphics& graphics) override;
    LResult WindowProc(unsigned message, WParam wParam, LParam lParam) override;

private:
    int ItemHeight(const MenuItem& item) const;
    void PaintItem(Graphics& graphics, int index);

    MenuTracker& m_tracker;
    const std::vector<MenuItem>& m_items;
    int m_itemHeight;
    int m_hot = -1;
};
