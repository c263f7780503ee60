#pragma once
#include "styles/StyleEditCmdTarget.h"

// Edits the style of a session statistics window in style-edit mode: the common commands of
// its style-edit tabs.
class CmdTargetEditSessionStatisticsStyle : public StyleEditCmdTarget {
public:
    static constexpr StyleEditCommandIds kIds{33387, 478, 33388, 33389, 33391};

    explicit CmdTargetEditSessionStatisticsStyle(std::shared_ptr<StyleBase> style)
        : StyleEditCmdTarget(std::move(style), kIds, Layout::Related)
    {
    }
};
