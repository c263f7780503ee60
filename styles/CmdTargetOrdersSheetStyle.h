#pragma once
#include "styles/StyleEditCmdTarget.h"

// Edits the style of a orders sheet in style-edit mode: the common commands of
// its style-edit tabs.
class CmdTargetOrdersSheetStyle : public StyleEditCmdTarget {
public:
    static constexpr StyleEditCommandIds kIds{228, 216, 491, 232, 233};

    explicit CmdTargetOrdersSheetStyle(std::shared_ptr<StyleBase> style)
        : StyleEditCmdTarget(std::move(style), kIds, Layout::SheetRows)
    {
    }
};
