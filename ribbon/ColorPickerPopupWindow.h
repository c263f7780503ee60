#pragma once
#include "platform/ui/Color.h"
#include "ribbon/PopupBarBase.h"

#include <memory>
#include <string>
#include <vector>

class Graphics;

// The free-standing colour picker that the display-option popups open next
// to themselves: "Domyślny", the theme colours, the fixed colours and
// "Więcej kolorów". Hovering previews a colour through the observer, a click
// commits it. The keys do as the mouse while it shows, wherever the focus
// is: the arrows (Page Up/Down, Home, End) move over the items as over a
// ribbon colour gallery, previewing each, Enter or Space picks, Esc closes
// the picker only, Tab closes it and goes on. Shown with ShowBelow; the
// picker destroys its window on a pick, an outside press or Esc, and its
// owner deletes the object. UI thread only.
class ColorPickerPopupWindow : public PopupBarBase {
public:
    class IPickedColorObserver {
    public:
        virtual ~IPickedColorObserver() = default;
        // Commit the colour last previewed.
        virtual void OnColorPicked() = 0;
        virtual void OnColorHover(COLORREF color) = 0;
        // Drop the preview.
        virtual void OnHoverEnded() = 0;
    };

    static constexpr unsigned kStateHot = 0x1;
    static constexpr unsigned kStateCurrent = 0x2;

    class Item {
    public:
        Item(const CRect& rect, COLORREF value) : m_rect(rect), m_value(value) {}
        virtual ~Item() = default;

        const CRect& GetRect() const { return m_rect; }
        COLORREF GetValue() const { return m_value; }
        unsigned GetState() const { return m_state; }
        void SetState(unsigned state) { m_state = state; }
        bool IsHot() const { return (m_state & kStateHot) != 0; }
        bool IsCurrent() const { return (m_state & kStateCurrent) != 0; }
        virtual void Draw(Graphics& graphics) const = 0;

    private:
        CRect m_rect;
        unsigned m_state = 0;
        COLORREF m_value;
    };

    class ColorItem : public Item {
    public:
        ColorItem(const CRect& rect, COLORREF color, bool topEdge, bool bottomEdge)
            : Item(rect, color), m_topEdge(topEdge), m_bottomEdge(bottomEdge)
        {
        }
        void Draw(Graphics& graphics) const override;

    private:
        bool m_topEdge;
        bool m_bottomEdge;
    };

    // A heading; never previewed or picked.
    class CaptionItem : public Item {
    public:
        CaptionItem(const CRect& rect, std::wstring text);
        const std::wstring& GetText() const { return m_text; }
        void Draw(Graphics& graphics) const override;

    private:
        std::wstring m_text;
    };

    class ButtonItem : public Item {
    public:
        ButtonItem(const CRect& rect, COLORREF value, std::wstring text) : Item(rect, value), m_text(std::move(text)) {}
        const std::wstring& GetText() const { return m_text; }
        void Draw(Graphics& graphics) const override;

    private:
        std::wstring m_text;
    };

    static constexpr int kWidth = 176;

    // Neither observer is owned; the area observer may be null.
    ColorPickerPopupWindow(IPickedColorObserver* observer, PopupBarBase::IPopupAreaObserver* areaObserver);
    ~ColorPickerPopupWindow() override;

    // Marks the items of the colour as current; the colour is kept even when
    // no item shows it.
    void SetCurrentColor(COLORREF color);
    COLORREF GetCurrentColor() const { return m_currentColor; }
    // The colour being previewed; kColorInert when none.
    COLORREF GetPreviewedColor() const { return m_previewedColor; }
    const std::vector<std::shared_ptr<Item>>& GetItems() const { return m_items; }
    CSize GetLayoutSize() const { return m_size; }
    // The first item whose rectangle holds the client point, or null.
    Item* ItemFromPoint(CPoint point) const;

    // A top-level popup window of the laid-out size; true when created.
    bool CreatePopupWindow() override;
    // A mouse message outside the picker: a move ends the preview.
    void OnOutsideMouseMessage(unsigned message) override;
    // Ends a running preview and clears the hot marks.
    void ClosePopup() override;
    bool OnKeyboardEvent(unsigned message, WParam key, LParam flags) override;

protected:
    void OnMouseMove(unsigned flags, CPoint point) override;
    void OnMouseLeave() override;
    void OnLButtonDown(unsigned flags, CPoint point) override;
    bool OnEraseBkgnd(Graphics& graphics) override;
    void OnPaint(Graphics& graphics) override;

private:
    void LayOutItems();
    void EndPreview();
    void Preview(COLORREF color);
    // The item marked hot (null: none), its colour previewed.
    void SetHot(const Item* hot);
    // What a click on the item does.
    void Pick(const Item& item);
    void PickFromColorDialog();
    // An arrow or paging key from the hot item (else the current one).
    void MoveHot(unsigned key);

    IPickedColorObserver* m_pObserver;
    std::vector<std::shared_ptr<Item>> m_items;
    CSize m_size{};
    COLORREF m_previewedColor;
    COLORREF m_currentColor = 0;
};
