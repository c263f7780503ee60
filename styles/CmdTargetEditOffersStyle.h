#pragma once
#include "styles/GridStyleEditCmdTarget.h"

// Edits the style of an offers window in style-edit mode: grid lines, the
// colouring of rows or columns, and the price row's, odd and even rows'
// text-field styles. Toggles only redraw; Save to settings makes the style
// the offers module's own.
class CmdTargetEditOffersStyle : public GridStyleEditCmdTarget {
public:
    static constexpr StyleEditCommandIds kIds{33199, 365, 33200, 33201, 33203};
    static const GridStyleCommands& Commands();

    explicit CmdTargetEditOffersStyle(std::shared_ptr<StyleBase> style);
};
