#pragma once
#include "styles/StyleEditCmdTarget.h"

// Edits the style of a transactions monitor in style-edit mode: the common commands of
// its style-edit tabs.
class CmdTargetEditTransactionsMonitorStyle : public StyleEditCmdTarget {
public:
    static constexpr StyleEditCommandIds kIds{33833, 142, 33834, 33835, 33836};

    explicit CmdTargetEditTransactionsMonitorStyle(std::shared_ptr<StyleBase> style)
        : StyleEditCmdTarget(std::move(style), kIds, Layout::Related)
    {
    }
};
