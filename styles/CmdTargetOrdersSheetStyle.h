#pragma once
#include "platform/ui/Image.h"
#include "styles/StyleEditCmdTarget.h"

#include <array>
#include <span>

class OrdersSheetManager;

// Edits an orders sheet style in style-edit mode. The row controls of the
// odd/even tab and the price-row tab edit the row style the selected tab
// names; the summary colours show swatches of their colours; the grid pen
// and cursor colour previews also show in the active sheet's own style,
// which gets back what it had on every way out of the mode.
class CmdTargetOrdersSheetStyle : public StyleEditCmdTarget {
public:
    static constexpr StyleEditCommandIds kIds{228, 216, 491, 232, 233};
    // "Zapisz w ustawieniach": no control is made for it; the mode stays on.
    static constexpr unsigned kSaveToSettings = 230;
    // The row kinds (related keys) and "no row" for another tab.
    static constexpr int kOddRows = 0;
    static constexpr int kEvenRows = 1;
    static constexpr int kPriceRow = 2;
    static constexpr int kNoRow = 25;
    // The summary colour groups of tab 183 and their controls in order.
    struct SwatchGroup {
        unsigned group;
        std::array<unsigned, 6> controls;
        int count;
    };
    static const std::array<SwatchGroup, 3>& SwatchGroups();

    explicit CmdTargetOrdersSheetStyle(std::shared_ptr<StyleBase> style);
    ~CmdTargetOrdersSheetStyle() override;

    static std::span<const KeyedRow> Rows();

    void PrepareEditedStyle() override;

    // The row the selected tab names: odd (or, for the second control of a
    // pair, even) on "Kolumny i Wiersze", the price row on its tab, else none.
    static int SelectedRowKind(bool second);
    // The parameter a swatch shows; 25 for none.
    static int SwatchParameter(unsigned group, int index);
    // The 16 x 16 swatch: the colour inside a one-pixel frame.
    static Image SwatchImage(COLORREF colour, COLORREF frame);
    void PaintColorSwatch(unsigned group, int index, unsigned control) const;
    // The grid pen (5) or cursor colour (6) preview into the active sheet's
    // own style.
    void PushToActiveSheetStyle(int parameter);

protected:
    // The tabs' galleries preview with the kit's preview change.
    int PreviewNotifyCode() const override { return kitNotifyPreviewChange; }
    void OnLeaving() override;
    int RowKeyOf(unsigned id) const override;
    void AfterPreview(const ParameterCommand& command) override;

private:
    void RestoreActiveSheetStyle();
    // The orders sheet module's settings group takes the edited style's id.
    void SaveToSettings() const;
    // The manager of the sheet being edited; null when none is active.
    static OrdersSheetManager* ActiveSheets();

    // The active sheet's style as it was before the first preview pushed
    // into it; put back when the mode ends.
    std::shared_ptr<StyleBase> m_pushedSheetStyle;
    std::shared_ptr<StyleBase> m_sheetStyleBefore;
};
