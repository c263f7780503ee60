#pragma once
#include "ribbon/CustomBtn.h"
#include "ribbon/SmallArrows.h"

// A button showing a small arrow over its face, outlined in theme colour 16.
class ExpandCollapseBtn : public CustomBtn {
public:
    ~ExpandCollapseBtn() override { DestroyWindow(); }

    // Null draws no arrow.
    void SetArrowFunction(SmallArrowFunction arrow);
    SmallArrowFunction GetArrowFunction() const { return m_arrow; }

protected:
    void PaintOver(Graphics& graphics) override;
    void PaintOutline(Graphics& graphics) const;

private:
    SmallArrowFunction m_arrow = nullptr;
};
