#pragma once
#include "styles/StyleEditCmdTarget.h"

#include <span>

class GalleryItem;

// Edits the style of a chart element (series) in style-edit mode: line,
// frame and candle colours, line type and element width, drawn live on
// the active chart. The chart's type may be switched to judge the style in
// a line, column, bar or candle chart; it returns to the type it had when
// the target ends, whether by Save or Discard.
class CmdTargetEditChartElementStyle : public StyleEditCmdTarget {
public:
    static constexpr StyleEditCommandIds kIds{33355, 33369, 33356, 33358, 33359};
    static constexpr unsigned kChartTypeGallery = 33346;
    static constexpr unsigned kElementWidth = 33347;

    explicit CmdTargetEditChartElementStyle(std::shared_ptr<StyleBase> style);
    ~CmdTargetEditChartElementStyle() override;
    static std::span<const ParameterRow> Rows();

    bool OnCmdMsg(unsigned id, int code, void* extra, CmdHandlerInfo* handlerInfo) override;

    int GetCommittedChartType() const { return m_committedChartType; }
    int GetPreviewedChartType() const { return m_previewedChartType; }
    // The width typed into the box: made positive, at least 1; 1 for a
    // text that is no number.
    static int ParseElementWidth(const std::wstring& text);

protected:
    void FillCopyFromInfo(StylePreviewGalleryHelper::SpecialStylesInfo& info) const override;

private:
    void UpdateChartTypes() const;
    void OnChartType(bool preview, const GalleryItem* item);
    void OnElementWidth(bool preview, const NotifyHeader* header, const GalleryItem* item);

    int m_startChartType;
    int m_committedChartType;
    int m_previewedChartType;
};
