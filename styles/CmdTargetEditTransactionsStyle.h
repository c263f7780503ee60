#pragma once
#include "styles/StyleEditCmdTarget.h"

// Edits the style of a transaction list in style-edit mode: the common commands of
// its style-edit tabs.
class CmdTargetEditTransactionsStyle : public StyleEditCmdTarget {
public:
    static constexpr StyleEditCommandIds kIds{33237, 387, 33238, 33239, 33241};

    explicit CmdTargetEditTransactionsStyle(std::shared_ptr<StyleBase> style)
        : StyleEditCmdTarget(std::move(style), kIds, Layout::Related)
    {
    }
};
