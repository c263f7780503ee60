#pragma once
#include "platform/util/Geometry.h"

#include <memory>
#include <string>
#include <vector>

class Graphics;
class PropertyGrid;
class Wnd;

// One row of a property grid: a caption and a value edited as text, with
// child rows below it. Kinds of value derive from it and keep their value
// typed; the text is how the grid shows and edits it. The plain item holds
// text (optionally shown masked, as a password).
class PropertyGridItem {
public:
    explicit PropertyGridItem(std::wstring caption, std::wstring value = {});
    virtual ~PropertyGridItem();
    PropertyGridItem(const PropertyGridItem&) = delete;
    PropertyGridItem& operator=(const PropertyGridItem&) = delete;

    const std::wstring& GetCaption() const { return m_caption; }
    // The value as the in-place editor takes it.
    virtual std::wstring GetValue() const { return m_value; }
    // Takes an edited text; false, value unchanged, when it does not read.
    virtual bool SetValue(const std::wstring& text);
    // The text painted in the value column.
    virtual std::wstring GetDisplayText() const;
    // The choices of a drop-down editor; empty for a free edit.
    virtual std::vector<std::wstring> GetConstraints() const { return {}; }
    // An item with a button ("...") beside its value runs it here; true
    // when the value changed.
    virtual bool HasButton() const { return false; }
    virtual bool OnButton(Wnd* /*owner*/) { return false; }
    virtual bool IsCategory() const { return false; }
    // Paints the value; the default draws the display text.
    virtual void DrawValue(Graphics& graphics, const CRect& rect) const;

    // Input the grid offers the selected item before acting itself; true
    // when the item used it.
    virtual bool OnChar(unsigned character);
    virtual bool OnKeyDown(unsigned key);
    virtual bool OnLButtonDown(CPoint point);
    virtual void OnLButtonUp(CPoint /*point*/) {}
    virtual void OnLButtonDblClk(CPoint /*point*/) {}
    virtual void OnRButtonDown(CPoint /*point*/) {}

    void SetReadOnly(bool readOnly) { m_readOnly = readOnly; }
    bool IsReadOnly() const { return m_readOnly; }
    // Shown as '*' characters and edited masked.
    void SetPassword(bool password) { m_password = password; }
    bool IsPassword() const { return m_password; }
    void SetItemData(void* data) { m_data = data; }
    void* GetItemData() const { return m_data; }

    // Children, in the order added.
    template <typename T> T& AddChildItem(std::unique_ptr<T> child)
    {
        T& added = *child;
        AdoptChild(std::move(child));
        return added;
    }
    const std::vector<std::unique_ptr<PropertyGridItem>>& GetChilds() const { return m_children; }
    bool HasChilds() const { return !m_children.empty(); }
    PropertyGridItem* GetParentItem() const { return m_parent; }
    int GetIndent() const;
    void Expand() { m_expanded = true; }
    void Collapse() { m_expanded = false; }
    bool IsExpanded() const { return m_expanded; }
    // Expands this item and every item below it that has children.
    void ExpandAll();

    PropertyGrid* GetGrid() const;
    void SetGrid(PropertyGrid* grid);

protected:
    // Tells the grid the value changed (it notifies its owner).
    void OnValueChanged();

private:
    void AdoptChild(std::unique_ptr<PropertyGridItem> child);

    std::wstring m_caption;
    std::wstring m_value;
    bool m_readOnly = false;
    bool m_password = false;
    bool m_expanded = false;
    void* m_data = nullptr;
    PropertyGridItem* m_parent = nullptr;
    PropertyGrid* m_grid = nullptr;
    std::vector<std::unique_ptr<PropertyGridItem>> m_children;
};
