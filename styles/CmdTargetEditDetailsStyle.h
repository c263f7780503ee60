#pragma once
#include "styles/StyleEditCmdTarget.h"

// Edits the style of a details window in style-edit mode: the common commands of
// its style-edit tabs.
class CmdTargetEditDetailsStyle : public StyleEditCmdTarget {
public:
    static constexpr StyleEditCommandIds kIds{33151, 137, 33152, 33153, 33155};

    explicit CmdTargetEditDetailsStyle(std::shared_ptr<StyleBase> style)
        : StyleEditCmdTarget(std::move(style), kIds, Layout::Related)
    {
    }
};
