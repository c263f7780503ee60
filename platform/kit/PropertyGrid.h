#pragma once
#include "platform/kit/PropertyGridItem.h"
#include "platform/kit/PropertyGridItemCategory.h"
#include "platform/ui/ComboBoxCtrl.h"
#include "platform/ui/EditCtrl.h"
#include "platform/ui/Wnd.h"

#include <memory>
#include <vector>

// A list of captioned values in two columns: categories and items in the
// order added, children indented below expanded parents. One row is
// selected; its value is edited in place with an edit (a masked one for
// passwords) or, for items with constraints, a drop-down list, started by
// a click on the value, Enter, F2, F4 or a typed character. Enter (or
// leaving the editor) takes the text, Esc drops it; a text the item does
// not read leaves the value unchanged. Items with a button run it on a
// click on the button or Ctrl+Enter. The rows scroll with the keys, the
// wheel and to keep the selection in view.
//
// Every change of a value made by the user is told to the owner (else
// the parent) by a sent NotifyMessage with ValueChanged and the item.
class PropertyGrid : public Wnd {
public:
    static constexpr unsigned NotifyMessage = 0x2ADF;
    static constexpr WParam ValueChanged = 3;
    static constexpr int RowHeight = 20;
    static constexpr int IndentWidth = 14;
    static constexpr int ButtonWidth = 18;

    PropertyGrid();
    ~PropertyGrid() override;

    PropertyGridItemCategory& AddCategory(const std::wstring& caption);
    // Ends an edit and drops every item.
    void ResetContent();
    const std::vector<std::unique_ptr<PropertyGridItem>>& GetCategories() const { return m_categories; }

    // The rows shown: items whose ancestors are all expanded, in order.
    std::vector<PropertyGridItem*> GetVisibleRows() const;
    PropertyGridItem* GetSelectedItem() const { return m_selected; }
    void SetSelectedItem(PropertyGridItem* item);
    int GetTopRow() const { return m_topRow; }
    // The row's rectangle in client coordinates (also for rows scrolled away).
    CRect GetRowRect(int row) const;
    int GetSplitterPos() const;

    // Starts editing the selected item; false when it cannot be edited.
    bool BeginEdit(const std::wstring& typed = {}, bool dropDown = false);
    // Takes the editor's text into the item (told to the owner when it changed).
    void EndEdit(bool take);
    bool IsEditing() const { return m_editing != nullptr; }
    Wnd* GetInplaceEditor() const;

    // For the items.
    void NotifyValueChanged(PropertyGridItem& item);
    void OnItemsChanged();

    bool PreTranslateMessage(Msg& message) override;

protected:
    void OnPaint(Graphics& graphics) override;
    unsigned OnGetDlgCode() override;
    void OnSize(unsigned type, int cx, int cy) override;
    void OnKeyDown(unsigned key, unsigned repeatCount, unsigned flags) override;
    void OnChar(unsigned character, unsigned repeatCount, unsigned flags) override;
    void OnLButtonDown(unsigned flags, CPoint point) override;
    void OnLButtonUp(unsigned flags, CPoint point) override;
    void OnLButtonDblClk(unsigned flags, CPoint point) override;
    void OnRButtonDown(unsigned flags, CPoint point) override;
    bool OnMouseWheel(unsigned flags, short delta, CPoint point) override;
    bool OnCommand(WParam wParam, LParam lParam) override;
    LResult WindowProc(unsigned message, WParam wParam, LParam lParam) override;
    void OnSetFocus(Wnd* other) override;

private:
    int RowOf(const PropertyGridItem* item) const;
    int RowAt(CPoint point) const;
    int VisibleRowCount() const;
    void EnsureVisible(int row);
    void ScrollTo(int topRow);
    void MoveSelection(int row);
    // Expands or collapses; the selection moves up when its row is hidden.
    void SetExpanded(PropertyGridItem& item, bool expanded);
    CRect ValueRect(int row) const;
    CRect ButtonRect(int row) const;
    bool CanEdit(const PropertyGridItem* item) const;
    void RunButton();
    // Handles a key of the grid's own; true when used.
    bool HandleNavigationKey(unsigned key);
    void DrawRow(Graphics& graphics, PropertyGridItem& item, int row);

    std::vector<std::unique_ptr<PropertyGridItem>> m_categories;
    PropertyGridItem* m_selected = nullptr;
    int m_topRow = 0;
    EditCtrl m_edit;
    ComboBoxCtrl m_combo;
    PropertyGridItem* m_editing = nullptr;
};
