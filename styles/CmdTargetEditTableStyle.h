#pragma once
#include "styles/StyleEditCmdTarget.h"

// Edits the style of a quote table in style-edit mode: the common commands of
// its style-edit tabs.
class CmdTargetEditTableStyle : public StyleEditCmdTarget {
public:
    static constexpr StyleEditCommandIds kIds{33113, 78, 33114, 33115, 33117};

    explicit CmdTargetEditTableStyle(std::shared_ptr<StyleBase> style)
        : StyleEditCmdTarget(std::move(style), kIds, Layout::Related)
    {
    }
};
