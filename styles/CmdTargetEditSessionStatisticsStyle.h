#pragma once
#include "styles/StyleEditControlTarget.h"

#include <span>

// Edits a session statistics style in style-edit mode: the grid and row
// highlight of the four top lists, the text styles of the lists (rises,
// falls, turnover, transactions) and the overall pane at the bottom.
// Grid-line and highlight-effect switches change the edited style without
// a commit.
class CmdTargetEditSessionStatisticsStyle : public StyleEditControlTarget {
public:
    static constexpr StyleEditCommandIds kIds{33387, 478, 33388, 33389, 33391};

    explicit CmdTargetEditSessionStatisticsStyle(std::shared_ptr<StyleBase> style)
        : StyleEditControlTarget(std::move(style), kIds, Layout::Related, Controls())
    {
    }

    static std::span<const StyleEditControl> Controls();

protected:
    void FillStyleGallery(const StyleEditControl& control, int key, LResult* result) override;
};
