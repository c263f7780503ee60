#pragma once
#include "styles/StyleEditCmdTarget.h"

// Edits the style of a offers window in style-edit mode: the common commands of
// its style-edit tabs.
class CmdTargetEditOffersStyle : public StyleEditCmdTarget {
public:
    static constexpr StyleEditCommandIds kIds{33199, 365, 33200, 33201, 33203};

    explicit CmdTargetEditOffersStyle(std::shared_ptr<StyleBase> style)
        : StyleEditCmdTarget(std::move(style), kIds, Layout::Related)
    {
    }
};
