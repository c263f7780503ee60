#pragma once
#include "ribbon/RibbonEditExControl.h"

// Draws a number edit of a drawing's tab as its value, like a link, in
// front of its caption; the value is where a click edits and where the
// mouse highlights it.
class FormationsNumericValueEditControlPainter : public RibbonEditExControl::ICustomEditControlPainter {
public:
    explicit FormationsNumericValueEditControlPainter(int valueWidth) : m_valueWidth(valueWidth) {}

    void Draw(Graphics& graphics, RibbonEditExControl& control, const CRect& rect) override;

    // The value area of a control placed in `rect`.
    CRect ValueArea(const CRect& rect) const;

private:
    RibbonEditExControl::HyperLinkDrawHelper m_hyperlinkHelper;
    int m_valueWidth;
};
