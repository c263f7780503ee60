#pragma once
#include "platform/ui/Wnd.h"

#include <memory>
#include <string>
#include <vector>

// A column of groups, each a caption with link items below it when the
// group is expanded. One item (a group or a link) has the focus. The
// owner (else the parent) hears a sent NotifyMessage with ItemClick when
// the user clicks an item or presses Enter or Space on it, and with
// FocusChanged when the user moves the focus (a click, Up, Down, Home,
// End); the item comes in the lParam. A click on the caption of an
// expandable group also expands or collapses it, as do Left and Right.
class TaskPanel : public Wnd {
public:
    static constexpr unsigned NotifyMessage = 0x27EC;
    static constexpr WParam ItemClick = 1;
    static constexpr WParam FocusChanged = 9;
    static constexpr int GroupHeight = 25;
    static constexpr int LinkHeight = 20;

    // A group (with links) or a link of a group.
    class Item {
    public:
        int GetID() const { return m_id; }
        const std::wstring& GetCaption() const { return m_caption; }
        void SetCaption(const std::wstring& caption);
        void SetItemData(void* data) { m_data = data; }
        void* GetItemData() const { return m_data; }
        bool IsGroup() const { return m_group == nullptr; }
        // The group of a link; null for a group.
        Item* GetGroup() const { return m_group; }

        // Groups only.
        Item& AddLinkItem(int id, const std::wstring& caption);
        const std::vector<std::unique_ptr<Item>>& GetItems() const { return m_links; }
        void RemoveAllLinks();
        Item* FindLink(int id) const;
        void SetExpandable(bool expandable) { m_expandable = expandable; }
        bool IsExpandable() const { return m_expandable; }
        void SetExpanded(bool expanded);
        bool IsExpanded() const { return m_expanded; }

    private:
        friend class TaskPanel;
        Item(TaskPanel& panel, int id, Item* group) : m_panel(panel), m_id(id), m_group(group) {}

        TaskPanel& m_panel;
        int m_id;
        Item* m_group;
        std::wstring m_caption;
        void* m_data = nullptr;
        bool m_expandable = false;
        bool m_expanded = false;
        std::vector<std::unique_ptr<Item>> m_links;
    };

    TaskPanel();
    ~TaskPanel() override;

    Item& AddGroup(int id);
    const std::vector<std::unique_ptr<Item>>& GetGroups() const { return m_groups; }
    void RemoveAllGroups();

    Item* GetFocusedItem() const { return m_focused; }
    // Moves the focus without telling the owner.
    void SetFocusedItem(Item* item);
    // Sends the notification for `item` to the owner.
    void NotifyOwner(WParam code, Item* item);

    // The items shown, top to bottom: every group, and the links of
    // expanded groups.
    std::vector<Item*> GetVisibleItems() const;
    // The item's rectangle in client coordinates.
    CRect GetItemRect(const Item* item) const;

protected:
    void OnPaint(Graphics& graphics) override;
    unsigned OnGetDlgCode() override;
    void OnKeyDown(unsigned key, unsigned repeatCount, unsigned flags) override;
    void OnLButtonDown(unsigned flags, CPoint point) override;
    bool OnMouseWheel(unsigned flags, short delta, CPoint point) override;
    void OnSetFocus(Wnd* other) override;
    void OnKillFocus(Wnd* other) override;

private:
    int TotalHeight() const;
    void ScrollTo(int offset);
    void EnsureVisible(const Item* item);
    // Focus moved by the user: told to the owner.
    void FocusByUser(Item* item);
    void Click(Item& item);

    std::vector<std::unique_ptr<Item>> m_groups;
    Item* m_focused = nullptr;
    int m_scroll = 0;
};
