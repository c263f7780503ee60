#pragma once
#include "styles/StyleEditChartRedraw.h"
#include "styles/StyleEditCmdTarget.h"

// Edits the style of a chart element (series) in style-edit mode: the common commands of
// its style-edit tabs.
class CmdTargetEditChartElementStyle : public StyleEditCmdTarget {
public:
    static constexpr StyleEditCommandIds kIds{33355, 33369, 33356, 33358, 33359};

    explicit CmdTargetEditChartElementStyle(std::shared_ptr<StyleBase> style)
        : StyleEditCmdTarget(std::move(style), kIds, Layout::Plain, StyleEditChartRedraw::Redraw)
    {
    }
};
