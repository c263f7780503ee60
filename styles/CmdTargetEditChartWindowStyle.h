#pragma once
#include "styles/StyleEditCmdTarget.h"

#include <span>

class Image;

// Edits the style of a chart window in style-edit mode: header and axis
// fonts, grid, background and label colours, indicator colours (each shown
// as a swatch on its button), alert symbols, and the series and drawing
// styles the window relates to. The active chart draws the edited style.
class CmdTargetEditChartWindowStyle : public StyleEditCmdTarget {
public:
    static constexpr StyleEditCommandIds kIds{33324, 33344, 33337, 33339, 33340};
    // The group of the indicator colours, whose buttons wear the swatches.
    static constexpr unsigned kIndicatorColoursGroup = 33584;
    // The indicator colour buttons, swatch 0 to 5 (parameters 26 to 31).
    static constexpr unsigned kSwatchCommands[] = {33592, 33593, 33594, 33595, 33597, 33596};

    explicit CmdTargetEditChartWindowStyle(std::shared_ptr<StyleBase> style);
    static std::span<const ParameterRow> Rows();

    bool OnCmdMsg(unsigned id, int code, void* extra, CmdHandlerInfo* handlerInfo) override;
    // The plain preparation, then the swatches in the committed colours.
    void PrepareEditedStyle() override;

    // A 16-pixel swatch: the colour in a 13-pixel square framed in `frame`.
    static Image PaintSwatch(COLORREF colour, COLORREF frame);

private:
    void PaintSwatches() const;
    void AnswerRelatedStyleFill(int key, LResult* result);
};
