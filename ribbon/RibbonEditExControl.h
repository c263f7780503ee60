#pragma once
#include "platform/kit/ControlEdit.h"
#include "platform/ui/Color.h"

#include <memory>
#include <string>

class Graphics;
class ITextValidator;

// A ribbon edit box whose typed text is judged before it is taken: a text
// the validator refuses is not confirmed, and the user is told why. A box
// may be drawn by a painter of its own, which also names the area a click
// edits and the mouse is tracked over.
class RibbonEditExControl : public ControlEdit {
public:
    // What the box takes: any text, any number, or a number above zero.
    enum class ValueType { Text = 0, Number = 1, PositiveNumber = 2 };

    // Draws the box in place of the kit.
    class ICustomEditControlPainter {
    public:
        virtual ~ICustomEditControlPainter() = default;
        virtual void Draw(Graphics& graphics, RibbonEditExControl& control, const CRect& rect) = 0;
    };

    // Draws a text as a link: in the link colour, underlined while hovered
    // (or always).
    class HyperLinkDrawHelper {
    public:
        void Draw(Graphics& graphics, const std::wstring& text, const CRect& rect, COLORREF colour, bool hover,
                  bool underlineAlways) const;
    };

    explicit RibbonEditExControl(ValueType valueType = ValueType::Text) : m_valueType(valueType) {}

    ValueType GetValueType() const { return m_valueType; }
    int GetLeftOffset() const { return m_leftOffset; }
    void SetLeftOffset(int offset) { m_leftOffset = offset; }
    void SetupTextValueValidator(std::shared_ptr<ITextValidator> validator) { m_validator = std::move(validator); }
    const std::shared_ptr<ITextValidator>& GetValidator() const { return m_validator; }
    // True when `text` may be confirmed; a refused one shows the reason.
    bool AcceptText(const std::wstring& text) override;

    void SetCustomPainter(std::shared_ptr<ICustomEditControlPainter> painter) { m_painter = std::move(painter); }
    const std::shared_ptr<ICustomEditControlPainter>& GetCustomPainter() const { return m_painter; }
    // Whether the mouse is over the tracked area the painter set last.
    bool MouseOverTrackArea() const { return m_mouseOver; }
    void UpdateMouseTrackArea(const CRect& area) { m_trackArea = area; }
    const CRect& GetMouseTrackArea() const { return m_trackArea; }

    bool DrawOwnFace(Graphics& graphics, const CRect& rect) override;
    // With a painter a click on the tracked area edits the value there.
    std::optional<CRect> GetOwnFieldRect(const CRect& rect) const override;
    bool OnMouseOver(std::optional<CPoint> point) override;

private:
    ValueType m_valueType;
    int m_leftOffset = 0;
    std::shared_ptr<ITextValidator> m_validator;
    std::shared_ptr<ICustomEditControlPainter> m_painter;
    CRect m_trackArea;
    bool m_mouseOver = false;
};
