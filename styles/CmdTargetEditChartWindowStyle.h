#pragma once
#include "styles/StyleEditCmdTarget.h"

// Edits the style of a chart window in style-edit mode: the common commands of
// its style-edit tabs.
class CmdTargetEditChartWindowStyle : public StyleEditCmdTarget {
public:
    static constexpr StyleEditCommandIds kIds{33324, 33344, 33337, 33339, 33340};

    explicit CmdTargetEditChartWindowStyle(std::shared_ptr<StyleBase> style)
        : StyleEditCmdTarget(std::move(style), kIds, Layout::Plain)
    {
    }
};
