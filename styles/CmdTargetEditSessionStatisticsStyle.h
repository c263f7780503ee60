#pragma once
#include "styles/StyleEditCmdTarget.h"

#include <span>

// Edits a session statistics style in style-edit mode: the grid and row
// highlight of the four top lists, the text styles of the lists (rises,
// falls, turnover, transactions) and the overall pane at the bottom.
// Grid-line and highlight-effect switches change the edited style without
// a commit. Its tabs' galleries preview with the kit's preview change.
class CmdTargetEditSessionStatisticsStyle : public StyleEditCmdTarget {
public:
    static constexpr StyleEditCommandIds kIds{33387, 478, 33388, 33389, 33391};

    explicit CmdTargetEditSessionStatisticsStyle(std::shared_ptr<StyleBase> style);

    static std::span<const KeyedRow> Rows();

protected:
    int PreviewNotifyCode() const override { return kitNotifyPreviewChange; }
};
