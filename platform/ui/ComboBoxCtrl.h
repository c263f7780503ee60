#pragma once
#include "platform/ui/DialogControl.h"
#include "platform/ui/EditCtrl.h"
#include "platform/ui/ListBoxCtrl.h"

#include <cstdint>
#include <string>

// A combo box: CBS_DROPDOWNLIST (a choice from the list) or CBS_DROPDOWN
// (an edit with the list beside it); CBS_SORT sorts the items. The list
// drops down in a popup below (above when told by the window system) on a
// click, F4 or Alt+Down; while it is open the combo holds the mouse
// capture, Up and Down move in it, Enter or a click chooses, Esc or a
// click elsewhere closes it unchanged. Closed, Up and Down (and a typed
// first letter in a drop-down list) change the selection. The parent hears
// CBN_SELCHANGE for a change by the user, CBN_DROPDOWN, CBN_CLOSEUP and
// CBN_EDITCHANGE. The window text is the edit's text or the chosen item's.
// The height it is created with includes the dropped list, as templates
// give it; the combo makes itself one line high, and its list shows a row
// for each item up to kMaxVisibleItems, as many as fit on the screen.
class ComboBoxCtrl : public DialogControl {
public:
    static constexpr int kButtonWidth = 17;
    static constexpr int kMaxVisibleItems = 30;

    ~ComboBoxCtrl() override { DestroyWindow(); }

    int AddString(const std::wstring& text) { return m_list.AddString(text); }
    int InsertString(int index, const std::wstring& text) { return m_list.InsertString(index, text); }
    int DeleteString(int index);
    void ResetContent();
    int GetCount() const { return m_list.GetCount(); }
    std::wstring GetLBText(int index) const { return m_list.GetText(index); }
    int FindStringExact(int after, const std::wstring& text) const { return m_list.FindStringExact(after, text); }
    // Selects the first item starting with `prefix`; CB_ERR when none.
    int SelectString(int after, const std::wstring& prefix);
    void SetItemData(int index, std::uintptr_t data) { m_list.SetItemData(index, data); }
    std::uintptr_t GetItemData(int index) const { return m_list.GetItemData(index); }
    int GetCurSel() const { return m_list.GetCurSel(); }
    // Also sets the window text (and the edit's); -1 clears.
    int SetCurSel(int index);
    // The edit's text (drop-down) or the chosen item's.
    void SetText(const std::wstring& text);
    bool IsDropDownList() const;
    EditCtrl* GetEdit() { return IsDropDownList() ? nullptr : &m_edit; }

    void ShowDropDown(bool show = true);
    bool GetDroppedState() const { return m_dropped; }
    // The dropped list's screen rectangle; empty while it is closed.
    CRect GetDroppedControlRect() const { return m_dropped ? m_list.GetWindowRect() : CRect{}; }
    // The open list, for tests and the backend.
    ListBoxCtrl& GetList() { return m_list; }

    bool PreTranslateMessage(Msg& message) override;

protected:
    // An owner-drawn combo draws the chosen item of a drop-down list (index
    // -1 for none) and each item of the dropped list here; false leaves the
    // text.
    virtual bool DrawItem(Graphics& /*graphics*/, int /*index*/, const CRect& /*rect*/, bool /*selected*/)
    {
        return false;
    }
    int OnCreate() override;
    void OnDestroy() override;
    unsigned OnGetDlgCode() override;
    void OnSize(unsigned type, int cx, int cy) override;
    void OnPaint(Graphics& graphics) override;
    void OnSetFocus(Wnd* other) override;
    void OnLButtonDown(unsigned flags, CPoint point) override;
    void OnMouseMove(unsigned flags, CPoint point) override;
    void OnLButtonUp(unsigned flags, CPoint point) override;
    bool OnMouseWheel(unsigned flags, short delta, CPoint point) override;
    void OnCaptureChanged(Wnd* newCapture) override;
    void OnKeyDown(unsigned key, unsigned repeatCount, unsigned flags) override;
    void OnChar(unsigned character, unsigned repeatCount, unsigned flags) override;
    bool OnCommand(WParam wParam, LParam lParam) override;

private:
    // Closes the list; with `choose` the item under the list's cursor is
    // chosen (CBN_SELCHANGE when it differs from the one before dropping).
    void CloseUp(bool choose);
    void ChooseByUser(int index);
    // Where the list drops: under the box, or over it when the screen has
    // more room there.
    CRect DroppedListRect() const;
    // A combo point as a point of the list, or nothing when outside it.
    bool ToList(CPoint comboPoint, CPoint& listPoint) const;
    // The keys of an open or closed combo (`alt`: with Alt held); true
    // when used.
    bool HandleKey(unsigned key, bool alt);

    ListBoxCtrl m_list;
    EditCtrl m_edit;
    bool m_dropped = false;
    int m_selectionBeforeDrop = -1;
};
