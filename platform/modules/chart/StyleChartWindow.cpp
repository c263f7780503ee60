/*
 * Holds a chart window's look as numbered parameters and turns them back into the
 * ChartPainter::Look that the painter draws with. The default colours, symbols, pen and fonts are
 * taken from a default-made Look, while the grid and label flags start at 1. MakeLook goes the
 * other way: it fills a Look from the parameters first and then from the related price, volume and
 * open-interest styles. The preview draws from that same Look. Saving and reading share two name
 * tables, so a related style is found again under the name it was written with.
 */
#include "platform/modules/chart/StyleChartWindow.h"

#include "platform/modules/chart/ChartStylePreview.h"
#include "platform/modules/chart/StyleChartElement.h"
#include "platform/modules/chart/StyleFormation.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Pen.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <string>

namespace {

// Parameters are stored as int. An RGB colour has a zero top byte, so it fits without turning
// negative, and MakeLook casts it back to COLORREF unchanged.
int Colour(COLORREF colour) { return static_cast<int>(colour); }

// These keys drive the constructor, Serialize and Unserialize alike, so a series style added here
// is created, written and read without further changes.
const std::map<int, std::wstring>& ElementNames()
{
    static const std::map<int, std::wstring> names{{StyleChartWindow::PriceStyle, L"PriceStyle"},
                                                   {StyleChartWindow::VolumeStyle, L"VolumeStyle"},
                                                   {StyleChartWindow::OpenInterestStyle, L"OpenInterestStyle"}};
    return names;
}

// Kept apart from ElementNames because UnserializeRelated takes one style type for a whole table,
// and this style is a StyleFormation.
const std::map<int, std::wstring>& FormationNames()
{
    static const std::map<int, std::wstring> names{{StyleChartWindow::FormationStyle, L"FormationStyle"}};
    return names;
}

// Integer defaults only: the grid pen and the two fonts are GDI objects, which the constructor
// passes to the base in a map of their own.
std::map<int, int> WindowValues()
{
    const ChartPainter::Look look;
    std::map<int, int> values{
        {StyleChartWindow::MajorGridColor, Colour(look.majorGrid)},
        {StyleChartWindow::HorizontalGrid, 1},
        {StyleChartWindow::VerticalGrid, 1},
        {StyleChartWindow::Background, Colour(look.back)},
        {StyleChartWindow::ColorLabels, 1},
        {StyleChartWindow::HeaderText, Colour(look.titleText)},
        {StyleChartWindow::HeaderTextUp, Colour(look.titleUp)},
        {StyleChartWindow::HeaderTextDown, Colour(look.titleDown)},
        {StyleChartWindow::LabelText, Colour(look.axisText)},
        {StyleChartWindow::LabelTextUp, Colour(look.lastTextUp)},
        {StyleChartWindow::LabelTextDown, Colour(look.lastTextDown)},
        {StyleChartWindow::LabelBackUp, Colour(look.lastBackUp)},
        {StyleChartWindow::LabelBackDown, Colour(look.lastBackDown)},
        {StyleChartWindow::Pointer, Colour(look.crosshair)},
        {StyleChartWindow::Markers, Colour(look.markers)},
        {StyleChartWindow::BuyAlertSymbol, look.buyAlertSymbol},
        {StyleChartWindow::SellAlertSymbol, look.sellAlertSymbol},
        {StyleChartWindow::SeriesHighlight, Colour(look.highlight)},
    };
    // Both ends are included: keys 26 to 31 take indicators[0] to indicators[5], so the Look must
    // have at least six indicator colours.
    for (int i = StyleChartWindow::FirstIndicatorColor; i <= StyleChartWindow::LastIndicatorColor; ++i)
        values[i] = Colour(look.indicators[static_cast<std::size_t>(i - StyleChartWindow::FirstIndicatorColor)]);
    return values;
}

} // namespace

StyleChartWindow::StyleChartWindow()
    : ChartStyleBase(WindowValues(), {{GridPen, ChartPainter::Look{}.gridPen},
                                      {HeaderFont, ChartPainter::Look{}.titleFont},
                                      {AxisFont, ChartPainter::Look{}.axisFont}})
{
    for (const auto& [key, name] : ElementNames())
        AddOwnStyle(key, StyleChartElement::Type);
    AddOwnStyle(FormationStyle, StyleFormation::Type);
    // Volume columns and the open interest's line are drawn in their styles' line colours.
    for (const auto& [key, colour] : {std::pair{VolumeStyle, ChartPainter::Look{}.volume},
                                      std::pair{OpenInterestStyle, ChartPainter::Look{}.openInterest}}) {
        // The price style is left out of this list and keeps StyleChartElement's own defaults.
        if (const auto element = GetOwnStyle(key)) {
            element->SetValue(StyleChartElement::LineColor, Colour(colour));
            // The colour just set is a starting value, not a change, so the flags are reset after
            // SetValue; resetting them earlier would not cover it.
            element->ResetModFlags();
        }
    }
}

// Starts from a default Look, so a field that no parameter or related style sets keeps its
// default.
ChartPainter::Look StyleChartWindow::MakeLook(const std::shared_ptr<StyleBase>& price) const
{
    ChartPainter::Look look;
    look.back = static_cast<COLORREF>(GetValue(Background));
    look.majorGrid = static_cast<COLORREF>(GetValue(MajorGridColor));
    look.horizontalGrid = GetValue(HorizontalGrid) != 0;
    look.verticalGrid = GetValue(VerticalGrid) != 0;
    look.axisText = static_cast<COLORREF>(GetValue(LabelText));
    look.titleText = static_cast<COLORREF>(GetValue(HeaderText));
    look.titleUp = static_cast<COLORREF>(GetValue(HeaderTextUp));
    look.titleDown = static_cast<COLORREF>(GetValue(HeaderTextDown));
    look.colorLabels = GetValue(ColorLabels) != 0;
    look.lastTextUp = static_cast<COLORREF>(GetValue(LabelTextUp));
    look.lastTextDown = static_cast<COLORREF>(GetValue(LabelTextDown));
    look.lastBackUp = static_cast<COLORREF>(GetValue(LabelBackUp));
    look.lastBackDown = static_cast<COLORREF>(GetValue(LabelBackDown));
    look.crosshair = static_cast<COLORREF>(GetValue(Pointer));
    look.markers = static_cast<COLORREF>(GetValue(Markers));
    look.highlight = static_cast<COLORREF>(GetValue(SeriesHighlight));
    look.buyAlertSymbol = GetValue(BuyAlertSymbol);
    look.sellAlertSymbol = GetValue(SellAlertSymbol);
    // Runs over the Look's array rather than the enum. Index 5 reads key 31, the last indicator
    // key, so a longer array needs more parameters as well.
    for (std::size_t i = 0; i < look.indicators.size(); ++i)
        look.indicators[i] = static_cast<COLORREF>(GetValue(FirstIndicatorColor + static_cast<int>(i)));
    // std::get throws if the object under this key is not a pen. The constructor stores a Pen
    // there, and the two font keys below rely on the same rule.
    if (const auto pen = GetGdiObject(GridPen))
        look.gridPen = std::get<Pen>(*pen);
    if (const auto font = GetGdiObject(HeaderFont))
        look.titleFont = std::get<Font>(*font);
    if (const auto font = GetGdiObject(AxisFont))
        look.axisFont = std::get<Font>(*font);
    // A style passed in wins over the related price style. With neither, the series part of the
    // look stays at its defaults.
    if (const auto element = price ? price : GetRelatedStyle(PriceStyle))
        StyleChartElement::ApplyTo(*element, look);
    // Of the volume and open-interest styles just the line colour counts; their candle, frame and
    // width settings have no effect on the look.
    if (const auto volume = GetRelatedStyle(VolumeStyle))
        look.volume = static_cast<COLORREF>(volume->GetValue(StyleChartElement::LineColor));
    if (const auto openInterest = GetRelatedStyle(OpenInterestStyle))
        look.openInterest = static_cast<COLORREF>(openInterest->GetValue(StyleChartElement::LineColor));
    return look;
}

// Colour is the fallback, so the indicator keys 26 to 31 need no case here, but a new flag or
// symbol parameter does.
ChartStyleBase::ValueKind StyleChartWindow::KindOf(int parameter) const
{
    switch (parameter) {
    case HorizontalGrid:
    case VerticalGrid:
    case ColorLabels: return ValueKind::Flag;
    case BuyAlertSymbol:
    case SellAlertSymbol: return ValueKind::Symbol;
    default: return ValueKind::Colour;
    }
}

void StyleChartWindow::Serialize(Settings& node) const
{
    ChartStyleBase::Serialize(node);
    SerializeRelated(node, ElementNames());
    SerializeRelated(node, FormationNames());
}

// Reads back what Serialize writes, with the same tables, adding the style type expected under
// each table's names.
void StyleChartWindow::Unserialize(const Settings& node)
{
    ChartStyleBase::Unserialize(node);
    UnserializeRelated(node, ElementNames(), StyleChartElement::Type);
    UnserializeRelated(node, FormationNames(), StyleFormation::Type);
}

namespace {
// The constant exists for its initialiser, which registers the creator during static
// initialisation. RegisterInstanceCreator must therefore work before other files' statics are set
// up.
const bool kRegistered = StyleBase::RegisterInstanceCreator(StyleChartWindow::kTypeName, StyleChartWindow::Type,
                                                            &StyleChartWindow::CreateInstance);
}

// Paints in layers: background, grid, candles over the grid, then the axis and its labels. No
// price style is passed, so the candles show the related one.
void StyleChartWindow::PaintPreview(Graphics& graphics) const
{
    const ChartPainter::Look look = MakeLook();
    const CSize size = PreviewSize();
    constexpr int kAxisWidth = 28;
    const int plotRight = size.cx - kAxisWidth;
    graphics.FillSolidRect({0, 0, size.cx, size.cy}, look.back);
    // With a height of 84 the step is 21, giving lines at 21, 42 and 63; the loop stops before the
    // bottom edge.
    if (look.horizontalGrid)
        for (int y = size.cy / 4; y < size.cy; y += size.cy / 4)
            graphics.DrawLine({0, y}, {plotRight, y}, look.gridPen);
    // The plot is 120 - 28 = 92 wide, so the step is 30 and the lines stand at 30, 60 and 90, the
    // last one just left of the axis at 92.
    if (look.verticalGrid)
        for (int x = plotRight / 3; x < plotRight; x += plotRight / 3)
            graphics.DrawLine({x, 0}, {x, size.cy}, look.gridPen);
    ChartStylePreview::DrawCandles(graphics, {0, 0, plotRight, size.cy}, look);
    graphics.DrawLine({plotRight, 0}, {plotRight, size.cy}, Pen{Pen::Solid, 1, look.axisLine});
    graphics.SetFont(look.axisFont);
    graphics.SetBkMode(Graphics::BkMode::Transparent);
    graphics.SetTextColor(look.axisText);
    // The rows use the same heights as the grid lines: 21, 42 and 63 get the labels 35, 30 and 25,
    // each in a box 16 pixels high centred on its line.
    for (int row = 1; row < 4; ++row) {
        const int y = size.cy * row / 4;
        CRect label{plotRight + 2, y - 8, size.cx, y + 8};
        graphics.DrawText(std::to_wstring(40 - row * 5), label, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
}
