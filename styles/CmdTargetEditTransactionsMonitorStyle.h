#pragma once
#include "styles/GridStyleEditCmdTarget.h"

// Edits the style of a transactions monitor in style-edit mode: grid lines,
// the colouring of rows or columns, and the odd and even rows' text-field
// styles.
class CmdTargetEditTransactionsMonitorStyle : public GridStyleEditCmdTarget {
public:
    static constexpr StyleEditCommandIds kIds{33833, 142, 33834, 33835, 33836};
    static const GridStyleCommands& Commands();

    explicit CmdTargetEditTransactionsMonitorStyle(std::shared_ptr<StyleBase> style);
};
