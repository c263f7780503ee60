#pragma once
#include "styles/GridStyleEditCmdTarget.h"

// Edits the style of a transaction list in style-edit mode: grid lines, the
// colouring of rows, columns or trends, and the six text-field styles (odd
// and even rows, two of rises, two of falls). Save to settings makes the
// style the transaction-list module's own.
class CmdTargetEditTransactionsStyle : public GridStyleEditCmdTarget {
public:
    static constexpr StyleEditCommandIds kIds{33237, 387, 33238, 33239, 33241};
    static const GridStyleCommands& Commands();

    explicit CmdTargetEditTransactionsStyle(std::shared_ptr<StyleBase> style);
};
