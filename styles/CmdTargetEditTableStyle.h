#pragma once
#include "styles/StyleEditCmdTarget.h"

// Edits the style of a quote table in style-edit mode: grid lines, change
// highlighting, cursor, alternate colouring and the text fields of odd and
// even elements.
class CmdTargetEditTableStyle : public StyleEditCmdTarget {
public:
    static constexpr StyleEditCommandIds kIds{33113, 78, 33114, 33115, 33117};
    static constexpr GridLineIds kGridLines{33102, 33104, 33105, 33106, 33107};
    static constexpr TextFieldSideIds kOddSide{33120, {33121, 33122, 33123, 33124, 33125, 33126, 33127, 33128}, 33129};
    static constexpr TextFieldSideIds kEvenSide{33130, {33131, 33132, 33133, 33134, 33135, 33136, 33137, 33138}, 33139};

    explicit CmdTargetEditTableStyle(std::shared_ptr<StyleBase> style,
                                     Redraw redraw = StyleEditCmdHelper::RedrawActiveModuleWindow);
};
