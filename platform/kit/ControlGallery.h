#pragma once
#include "platform/kit/CommandBar.h"
#include "platform/kit/Control.h"
#include "platform/kit/ControlGalleryItems.h"
#include "platform/kit/KitNotifyCodes.h"
#include "platform/ui/Msg.h"

#include <functional>
#include <memory>
#include <optional>

// A control that shows a grid of items to choose from, in a popup or in a
// ribbon group; one in a group may drop down a popup of its own.
class ControlGallery : public Control {
public:
    ControlGallery() : Control(ControlType::Gallery) {}

    const std::shared_ptr<ControlGalleryItems>& GetItems() const { return m_items; }
    void SetItems(std::shared_ptr<ControlGalleryItems> items) { m_items = std::move(items); }

    CSize GetSize() const { return m_size; }
    void SetSize(CSize size) { m_size = size; }
    bool IsShowLabels() const { return m_showLabels; }
    void ShowLabels(bool show) { m_showLabels = show; }
    // Room kept empty round the items, inside the gallery's edge and
    // beside its scroll bar or buttons.
    const CRect& GetItemsMargin() const { return m_itemsMargin; }
    void SetItemsMargin(int left, int top, int right, int bottom) { m_itemsMargin = {left, top, right, bottom}; }
    bool IsShowScrollBar() const { return m_showScrollBar; }
    void ShowScrollBar(bool show) { m_showScrollBar = show; }
    bool IsResizableHorizontally() const { return m_resizeX; }
    bool IsResizableVertically() const { return m_resizeY; }
    void SetResizable(bool horizontally, bool vertically)
    {
        m_resizeX = horizontally;
        m_resizeY = vertically;
    }

    // The item shown as chosen; -1 none.
    int GetCheckedItem() const { return m_checkedItem; }
    void SetCheckedItem(int id) { m_checkedItem = id; }

    // The index of the item under the mouse or keyboard; -1 none.
    int GetSelectedItem() const { return m_selectedItem; }
    void SetSelectedItem(int index)
    {
        if (index == m_selectedItem)
            return;
        m_selectedItem = index;
        OnSelectedItemChanged();
    }

    // The notification a hovered item sends. With kitNotifyStylePreview
    // the end of the hover is sent too (selection -1), instead of the
    // preview-cancel notification.
    int GetPreviewCode() const { return m_previewCode; }
    void SetPreviewCode(int code) { m_previewCode = code; }
    bool ReportsHoverEnd() const { return m_previewCode == kitNotifyStylePreview; }

    // The bar the popup button of a gallery in a group drops down; null
    // for a gallery in a popup.
    CommandBar* GetCommandBar() const { return m_commandBar.get(); }
    CommandBar* SetCommandBar(std::unique_ptr<CommandBar> bar)
    {
        m_commandBar = std::move(bar);
        return m_commandBar.get();
    }
    // Whether a click on the popup button opens the gallery's popup.
    virtual bool CanOpenPopup(bool /*hasPopupBar*/) const { return GetEnabled(); }

    // How far the items are scrolled: pixels from the top of the first row.
    int GetScrollPos() const { return m_scrollPos; }
    void SetScrollPos(int pos) { m_scrollPos = pos; }

    // Sizes the gallery before its popup shows; the kit keeps the set size.
    virtual CSize CalcDynamicSize() { return m_size; }
    // After the kit has laid the items out: how many laid-out positions
    // begin a row.
    virtual void OnLayout(int /*rowStarts*/) {}
    // Sends the notification `code` naming the gallery to the target of the
    // bar that shows it; the handler's answer, none when nobody handled it
    // or no bar shows the gallery.
    std::optional<LResult> NotifySite(int code) { return m_site ? m_site(*this, code) : std::nullopt; }
    void SetSite(std::function<std::optional<LResult>(ControlGallery&, int)> site) { m_site = std::move(site); }
    // The user picked the selected item: the kit hands the gallery to the
    // execute handler (the bar that closes its popups and sends the command).
    virtual void OnExecute()
    {
        if (m_onExecute)
            m_onExecute(*this);
    }
    void SetExecuteHandler(std::function<void(ControlGallery&)> handler) { m_onExecute = std::move(handler); }
    // The left button went down on an item (screen point), and the pointer
    // moves with it held: a gallery items can be dragged from watches these.
    virtual void OnItemPressed(CPoint /*point*/) {}
    virtual void OnPressedMove(CPoint /*point*/) {}
    // Right button on the gallery; true when handled.
    virtual bool OnRButtonDown(CPoint) { return false; }
    virtual bool OnRButtonUp(CPoint) { return false; }

protected:
    virtual void OnSelectedItemChanged() {}

private:
    std::shared_ptr<ControlGalleryItems> m_items;
    CSize m_size{};
    CRect m_itemsMargin{};
    bool m_showLabels = false;
    bool m_showScrollBar = true;
    bool m_resizeX = false;
    bool m_resizeY = false;
    int m_checkedItem = -1;
    int m_selectedItem = -1;
    int m_previewCode = kitNotifyPreviewChange;
    int m_scrollPos = 0;
    std::function<void(ControlGallery&)> m_onExecute;
    std::function<std::optional<LResult>(ControlGallery&, int)> m_site;
    std::unique_ptr<CommandBar> m_commandBar;
};
