#pragma once
#include "styles/StyleEditCmdTarget.h"

// Edits the style of a text field in style-edit mode: the common commands of
// its style-edit tabs.
class CmdTargetEditTextFieldStyle : public StyleEditCmdTarget {
public:
    static constexpr StyleEditCommandIds kIds{33095, 33085, 33096, 33097, 33098};

    explicit CmdTargetEditTextFieldStyle(std::shared_ptr<StyleBase> style)
        : StyleEditCmdTarget(std::move(style), kIds, Layout::TextField)
    {
    }
};
