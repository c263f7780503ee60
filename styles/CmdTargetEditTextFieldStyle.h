#pragma once
#include "styles/StyleEditCmdTarget.h"

// Edits a text-field style in style-edit mode: its font and its text and
// background colours, plain and for a value that rose or fell.
class CmdTargetEditTextFieldStyle : public StyleEditCmdTarget {
public:
    static constexpr StyleEditCommandIds kIds{33095, 33085, 33096, 33097, 33098};
    static constexpr TextFieldIds kParameters{33086, 33088, 33089, 33090, 33091, 33094, 33092, 33093};

    explicit CmdTargetEditTextFieldStyle(std::shared_ptr<StyleBase> style,
                                         Redraw redraw = StyleEditCmdHelper::RedrawActiveModuleWindow)
        : StyleEditCmdTarget(std::move(style), kIds, Layout::TextField, redraw)
    {
        // The font combos show the live face and size while a list is browsed.
        AddTextFieldCommands(kParameters, kOwnKey, true);
    }
};
