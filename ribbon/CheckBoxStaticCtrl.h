#pragma once
#include "platform/ui/ButtonCtrl.h"
#include "platform/util/Geometry.h"

#include <string>

class Dialog;
class Graphics;

// A check box laid over a dialog's static text: the static is hidden, the
// check box takes its text and the static's rectangle gets a rounded frame
// that stops at the check box.
class CheckBoxStaticCtrl {
public:
    static constexpr unsigned kCheckBoxId = 1122;

    class ICheckBoxStaticEventsHandler {
    public:
        virtual ~ICheckBoxStaticEventsHandler() = default;
        virtual void OnCheckStateChanged() = 0;
    };

    class SubCheckBox : public ButtonCtrl {
    public:
        explicit SubCheckBox(CheckBoxStaticCtrl& owner) : m_owner(owner) {}
        ~SubCheckBox() override { DestroyWindow(); }

        // A click, by the mouse or by Space: the box changes, then the
        // handler hears of it.
        void Click() override;

    private:
        CheckBoxStaticCtrl& m_owner;
    };

    // False (nothing made) when the dialog has no such static.
    bool Create(Dialog& parent, unsigned staticId);
    // Sets the text and sizes the check box to it.
    void SetText(const std::wstring& text);
    // From the parent's painting, after its own.
    void PaintFrame(Graphics& graphics) const;
    void SetOffset(int x, int y);
    void SetEventsHandler(ICheckBoxStaticEventsHandler* handler) { m_handler = handler; }
    SubCheckBox& GetCheckBox() { return m_checkBox; }
    unsigned GetStaticId() const { return m_staticId; }
    // The static's rectangle in the parent's client coordinates.
    const CRect& GetStaticRect() const { return m_staticRect; }

private:
    unsigned m_staticId = 0;
    CRect m_checkBoxRect;
    SubCheckBox m_checkBox{*this};
    int m_xOffset = 0;
    int m_yOffset = 0;
    ICheckBoxStaticEventsHandler* m_handler = nullptr;
    CRect m_staticRect;
};
