#pragma once
#include "styles/StyleEditChartRedraw.h"
#include "styles/StyleEditCmdTarget.h"

// Edits the style of a drawing tool (formation) in style-edit mode: the common commands of
// its style-edit tabs.
class CmdTargetEditFormationStyle : public StyleEditCmdTarget {
public:
    static constexpr StyleEditCommandIds kIds{33652, 33637, 33653, 33654, 33655};

    explicit CmdTargetEditFormationStyle(std::shared_ptr<StyleBase> style)
        : StyleEditCmdTarget(std::move(style), kIds, Layout::Plain, StyleEditChartRedraw::Redraw)
    {
    }
};
