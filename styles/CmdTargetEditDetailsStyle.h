#pragma once
#include "styles/StyleEditCmdTarget.h"

// Edits the style of a details window in style-edit mode: grid lines,
// alternate colouring and the text fields of odd and even elements; it can
// also make the style the details windows' default.
class CmdTargetEditDetailsStyle : public StyleEditCmdTarget {
public:
    static constexpr StyleEditCommandIds kIds{33151, 137, 33152, 33153, 33155};
    static constexpr GridLineIds kGridLines{33145, 33146, 33147, 33148, 33149};
    static constexpr TextFieldSideIds kOddSide{33159, {33160, 33161, 33162, 33163, 33164, 33165, 33166, 33167}, 33168};
    static constexpr TextFieldSideIds kEvenSide{33169, {33170, 33171, 33172, 33173, 33174, 33175, 33176, 33177}, 33178};
    static constexpr unsigned kSaveToSettings = 33154;

    explicit CmdTargetEditDetailsStyle(std::shared_ptr<StyleBase> style,
                                       Redraw redraw = StyleEditCmdHelper::RedrawActiveModuleWindow);
};
