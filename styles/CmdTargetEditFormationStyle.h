#pragma once
#include "styles/StyleEditCmdTarget.h"

#include <span>

// Edits the style of a drawing tool (formation) in style-edit mode: its base
// line and extension, fill, text and label colours and font, drawn live on
// the active chart.
class CmdTargetEditFormationStyle : public StyleEditCmdTarget {
public:
    static constexpr StyleEditCommandIds kIds{33652, 33637, 33653, 33654, 33655};

    explicit CmdTargetEditFormationStyle(std::shared_ptr<StyleBase> style);
    static std::span<const ParameterRow> Rows();

protected:
    // The previews are drawn on the chart's background.
    void FillCopyFromInfo(StylePreviewGalleryHelper::SpecialStylesInfo& info) const override;
};
