/*
 * Holds the look of an orders sheet window in two layers, the style's own values and optional
 * overrides, and paints a sample table. GetValue and GetGdiObject try the override first, while
 * SetValue and SetGdiObject write only the style's layer, so their change stays hidden under an
 * override. The cursor colour has a third layer on top, a preview that CommitPreviewColor turns
 * into an override and that is not saved. The update methods keep the shown value as an override
 * and put a changed source's value beneath it. Serialize writes both layers, overrides under keys
 * ending in Cap.
 */
#include "orderssheet/StyleOrdersSheet.h"

#include "orderssheet/OrdersSheetStyleEnvironment.h"
#include "orderssheet/OrdersSheetStyleParameter.h"
#include "platform/core/Settings.h"
#include "platform/core/StyleTextField.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/LogPenRecord.h"
#include "platform/util/BinaryStringSerializer.h"

#include <algorithm>

namespace {

// The initialiser runs with the program's statics and registers CreateInstance under the type name
// and tag. Nothing reads the flag itself, hence the attribute.
[[maybe_unused]] const bool kRegistered = StyleBase::RegisterInstanceCreator(
    StyleOrdersSheet::kTypeName, StyleOrdersSheet::Type, &StyleOrdersSheet::CreateInstance);

// Ties a chart colour's parameter number to its settings key and its starting value. The
// constructor, Serialize and ReadBaseValues walk the same table, and the number must lie from
// FirstChartColor to LastChartColor, or the index falls outside m_chartColors.
struct ChartColor {
    int parameter;
    const wchar_t* key;
    COLORREF byDefault;
};

// In the order they are written.
constexpr COLORREF kGhostWhite = RGB(248, 248, 255);
// The classic application-workspace grey stands for the skin's colour.
constexpr COLORREF kAppWorkspace = RGB(171, 171, 171);
// The 15 entries cover the parameters 8 to 22 once each, so together they fill m_chartColors. They
// are not sorted by number, so the slot comes from the parameter and not from the position: the
// first entry, parameter 9, goes to slot 9 - 8 = 1.
const ChartColor kChartColors[] = {
    {9, L"ChartSellRealValColor", RGB(255, 69, 0)},
    {8, L"ChartBuyRealValColor", RGB(176, 196, 222)},
    {11, L"ChartSellTotalValColor", RGB(255, 0, 0)},
    {10, L"ChartBuyTotalValColor", RGB(0, 0, 255)},
    {12, L"ChartSummPanelBkgColor", kAppWorkspace},
    {13, L"ChartSummWindowBkgColor", kGhostWhite},
    {15, L"ChartSummWindowTextColor", RGB(0, 0, 0)},
    {16, L"ChartSummWindowRealSellValColor", RGB(255, 0, 0)},
    {17, L"ChartSummWindowRealBuyValColor", RGB(0, 0, 255)},
    {14, L"ChartSummWindowFrameColor", RGB(165, 42, 42)},
    {19, L"ChartSummChartGridColor", RGB(100, 100, 100)},
    {18, L"ChartSummChartBkgColor", kGhostWhite},
    {20, L"ChartSummIndexSellColor", RGB(255, 0, 0)},
    {21, L"ChartSummIndexBuyColor", RGB(0, 0, 255)},
    {22, L"ChartSummIndexBkgColor", RGB(100, 100, 100)},
};

// Creating, saving, loading and updating the row styles go through this one map, so they handle
// the same three kinds. It is built on the first call and not at program start, so a style created
// during static initialisation finds it ready.
const std::map<int, std::wstring>& RowStyleNames()
{
    static const std::map<int, std::wstring> names = {{StyleOrdersSheet::OddRowStyle, L"OddRowStyle"},
                                                      {StyleOrdersSheet::EvenRowStyle, L"EvenRowStyle"},
                                                      {StyleOrdersSheet::RowCurrValueStyle, L"RowCurrValueStyle"}};
    return names;
}

// Stores a pen as its byte record turned into text. ReadPen takes the same two steps backwards, so
// the two must change together.
std::wstring PenText(const Pen& pen) { return BinaryStringSerializer::ConvertBinToText(LogPenRecord::ToBytes(pen)); }

// Gives no pen when the text does not convert to bytes or the bytes give no pen; the callers then
// keep the pen they have.
std::optional<Pen> ReadPen(const Settings& node)
{
    const auto bytes = BinaryStringSerializer::ConvertTextToBin(static_cast<std::wstring>(node));
    return bytes ? LogPenRecord::FromBytes(*bytes) : std::nullopt;
}

// 2 means ByColumns and any other number ByRows, so a stored 0 or 7 comes back as 1.
int ReadColorMode(const Settings& node) { return static_cast<int>(node) == 2 ? 2 : 1; }

// Goes through unsigned long, the type in which Serialize writes colours.
COLORREF ReadColor(const Settings& node) { return static_cast<COLORREF>(static_cast<unsigned long>(node)); }

} // namespace

StyleOrdersSheet::StyleOrdersSheet() : m_cursorColor(RGB(255, 0, 0)), m_highLightColor(RGB(255, 0, 0))
{
    // Fills each slot of the array; the overrides start empty, so a new style shows its own
    // values.
    for (const ChartColor& color : kChartColors)
        m_chartColors[color.parameter - FirstChartColor] = color.byDefault;
    // Each row kind gets a text style owned by this style, the one UpdateChangedParameters goes
    // back to.
    for (const auto& [key, name] : RowStyleNames())
        AddOwnStyle(key, StyleTextField::Type);
}

std::shared_ptr<StyleBase> StyleOrdersSheet::CreateInstance() { return std::make_shared<StyleOrdersSheet>(); }

int StyleOrdersSheet::GetValue(int parameter) const
{
    switch (parameter) {
    case HGridVisible:
        return m_hGridOverride.value_or(m_hGrid);
    case VGridVisible:
        return m_vGridOverride.value_or(m_vGrid);
    case HighLight:
        // Not value_or, as the override is a bool and the style's value an int: value_or would
        // turn a loaded 2 into 1.
        return m_highLightOverride ? *m_highLightOverride : m_highLight;
    case CursorColor:
        // The preview wins over the override and the override over the style's colour. With a red
        // style, a blue override and a green preview this gives green, and blue again once the
        // preview is cleared.
        return static_cast<int>(m_previewCursorColor.value_or(m_cursorColorOverride.value_or(m_cursorColor)));
    case ColorMode:
        return m_colorModeOverride.value_or(m_colorMode);
    case HighLightColor:
        return static_cast<int>(m_highLightColorOverride.value_or(m_highLightColor));
    case GridPenColor:
    case GridPenStyle:
    case GridPenWidth:
        // An override pen hides the base pen as a whole, so the three components come from the
        // same pen.
        return PenComponent(EffectivePen(), parameter);
    default:
        // Chart colours have no override. A number without a plain value here, such as GridPen or
        // a row style, ends in 0, which a caller cannot tell from a real 0.
        if (parameter >= FirstChartColor && parameter <= LastChartColor)
            return static_cast<int>(m_chartColors[parameter - FirstChartColor]);
        return 0;
    }
}

std::optional<StyleGdiObject> StyleOrdersSheet::GetGdiObject(int parameter) const
{
    if (parameter != GridPen)
        return std::nullopt;
    // Hands out a copy of the pen in force, so changing it does not change the style.
    return EffectivePen();
}

// Leaves the overrides alone, so GetValue may go on returning the old value afterwards. The three
// flags take exactly 1 as on; a 2 switches a grid off.
void StyleOrdersSheet::SetValue(int parameter, int value)
{
    switch (parameter) {
    case HGridVisible:
        m_hGrid = value == 1;
        break;
    case VGridVisible:
        m_vGrid = value == 1;
        break;
    case HighLight:
        m_highLight = value == 1 ? 1 : 0;
        break;
    case CursorColor:
        m_cursorColor = static_cast<COLORREF>(value);
        break;
    case ColorMode:
        m_colorMode = value == ByColumns ? ByColumns : ByRows;
        break;
    case HighLightColor:
        m_highLightColor = static_cast<COLORREF>(value);
        break;
    case GridPenColor:
    case GridPenStyle:
    case GridPenWidth:
        // Starts from the base pen and not from the pen in force, so that the window's override
        // does not leak into the style.
        m_basePen = WithComponent(m_basePen, parameter, value);
        break;
    default:
        // Guards the index, where 22 - 8 = 14 is the last slot, and leaves before the preview is
        // invalidated, as nothing has changed.
        if (parameter < FirstChartColor || parameter > LastChartColor)
            return;
        m_chartColors[parameter - FirstChartColor] = static_cast<COLORREF>(value);
    }
    InvalidatePreview();
}

void StyleOrdersSheet::SetGdiObject(int parameter, const StyleGdiObject& object)
{
    // The variant must really hold a pen, or std::get would throw; other parameters and objects
    // are ignored.
    if (parameter == GridPen && std::holds_alternative<Pen>(object)) {
        m_basePen = std::get<Pen>(object);
        InvalidatePreview();
    }
}

// Works on its own copy, so the caller decides which pen to start from and which one receives the
// result. A parameter that is no pen component gives the pen back unchanged.
Pen StyleOrdersSheet::WithComponent(Pen pen, int parameter, int value)
{
    if (parameter == GridPenColor)
        pen.color = static_cast<COLORREF>(value);
    else if (parameter == GridPenStyle)
        pen.style = value;
    else if (parameter == GridPenWidth)
        pen.width = value;
    return pen;
}

// What is neither colour nor style counts as the width, so callers must pass one of the three
// component parameters, as the switch cases in this class do.
int StyleOrdersSheet::PenComponent(const Pen& pen, int parameter)
{
    return parameter == GridPenColor ? static_cast<int>(pen.color) : parameter == GridPenStyle ? pen.style : pen.width;
}

// An override holds even when it equals the style's value: later changes of the style then stay
// hidden until ResetOverride.
void StyleOrdersSheet::SetOverride(int parameter, int value)
{
    switch (parameter) {
    case HGridVisible:
        m_hGridOverride = value == 1;
        break;
    case VGridVisible:
        m_vGridOverride = value == 1;
        break;
    case HighLight:
        m_highLightOverride = value == 1;
        break;
    case CursorColor:
        // The clearing value has bits above the 24 an RGB colour uses, so it cannot be mistaken
        // for one. Only the preview goes; a committed override beneath it shows again.
        if (value == kClearPreview)
            m_previewCursorColor.reset();
        else
            m_previewCursorColor = static_cast<COLORREF>(value);
        break;
    case ColorMode:
        m_colorModeOverride = value;
        break;
    case HighLightColor:
        m_highLightColorOverride = static_cast<COLORREF>(value);
        break;
    case GridPenColor:
    case GridPenStyle:
    case GridPenWidth:
        // Starts from the pen in force, so the first change copies the whole base pen. Overriding
        // just the colour over a base width of 1 also holds the width at 1, even if the base pen
        // later gets 3.
        m_overridePen = WithComponent(EffectivePen(), parameter, value);
        break;
    default:
        return;
    }
    InvalidatePreview();
}

void StyleOrdersSheet::ResetOverride(int parameter)
{
    switch (parameter) {
    case HGridVisible:
        m_hGridOverride.reset();
        break;
    case HighLight:
        m_highLightOverride.reset();
        break;
    case VGridVisible:
        m_vGridOverride.reset();
        break;
    case ColorMode:
        m_colorModeOverride.reset();
        break;
    case HighLightColor:
        m_highLightColorOverride.reset();
        break;
    case CursorColor:
        // Both layers must go, or the one left would still cover the style's colour.
        m_previewCursorColor.reset();
        m_cursorColorOverride.reset();
        break;
    case WholeOverridePen:
        // Resetting the three components one by one would leave an override pen equal to the base;
        // only this lets later changes of the base pen through.
        m_overridePen.reset();
        break;
    case GridPenColor:
    case GridPenStyle:
    case GridPenWidth:
        // Takes the named component back from the base pen and keeps the other two. Without an
        // override pen there is nothing to undo, and making one would cut the window off from the
        // base pen.
        if (m_overridePen)
            m_overridePen = WithComponent(*m_overridePen, parameter, PenComponent(m_basePen, parameter));
        break;
    default:
        return;
    }
    InvalidatePreview();
}

std::optional<int> StyleOrdersSheet::GetOverride(int parameter) const
{
    switch (parameter) {
    case HighLightColor:
        return m_highLightColorOverride ? std::optional<int>(static_cast<int>(*m_highLightColorOverride)) : std::nullopt;
    case CursorColor:
        return m_cursorColorOverride ? std::optional<int>(static_cast<int>(*m_cursorColorOverride)) : std::nullopt;
    case GridPenColor:
    case GridPenStyle:
    case GridPenWidth:
        return m_overridePen ? std::optional<int>(PenComponent(*m_overridePen, parameter)) : std::nullopt;
    // The grid flags, the highlight flag and the colour mode end here too, so for them an empty
    // result does not mean that no override is set.
    default:
        return std::nullopt;
    }
}

void StyleOrdersSheet::CommitPreviewColor()
{
    if (!m_previewCursorColor)
        return;
    // The shown colour stays the same, as the preview already came first in GetValue, but from now
    // on Serialize writes it and GetOverride reports it.
    m_cursorColorOverride = m_previewCursorColor;
    m_previewCursorColor.reset();
}

void StyleOrdersSheet::CopyRowStyleParameter(int parameter, int rowKind, const std::shared_ptr<StyleBase>& target,
                                             const std::shared_ptr<StyleBase>& source)
{
    // Row kinds are looked up as related styles by the numbers 0 to 2, which have this meaning
    // only in an orders sheet style, so both ends are checked.
    if (!target || !source || !target->IsKindOf(Type) || !source->IsKindOf(Type))
        return;
    ResetTextStyleParameter(target->GetRelatedStyle(rowKind), source->GetRelatedStyle(rowKind), parameter);
}

std::shared_ptr<StyleBase> StyleOrdersSheet::DefaultStyle() const { return OrdersSheetStyleEnvironment::GetDefaultStyle(); }

void StyleOrdersSheet::CopySettingsFromSelectedStyle(const std::shared_ptr<StyleBase>& source)
{
    if (!source || source.get() == this)
        return;
    // The own row styles follow the source's; a shared row style is never
    // changed through a style that only relates to it.
    StyleBase::CopySettingsFromSelectedStyle(source);
    // The pen, the grid flags, the cursor colour and the mode are copied only where this window
    // has no override. The source is read through its getters, so an override set there arrives
    // here as a plain value.
    if (!m_overridePen)
        if (const auto pen = source->GetGdiObject(GridPen))
            SetGdiObject(GridPen, *pen);
    if (!m_hGridOverride)
        SetValue(HGridVisible, source->GetValue(HGridVisible));
    if (!m_vGridOverride)
        SetValue(VGridVisible, source->GetValue(VGridVisible));
    // Either of the two upper layers keeps the style's cursor colour from being replaced.
    if (!m_previewCursorColor && !m_cursorColorOverride)
        SetValue(CursorColor, source->GetValue(CursorColor));
    if (!m_colorModeOverride)
        SetValue(ColorMode, source->GetValue(ColorMode));
    // Written to the style's layer even under an override, which goes on hiding the new value.
    SetValue(HighLight, source->GetValue(HighLight));
    SetValue(HighLightColor, source->GetValue(HighLightColor));
    for (int parameter = FirstChartColor; parameter <= LastChartColor; ++parameter)
        SetValue(parameter, source->GetValue(parameter));
}

void StyleOrdersSheet::UpdateChangedParameter(const std::shared_ptr<StyleBase>& source, int parameter)
{
    // Compares what the two styles show, overrides included, and not just their own layers.
    if (!source || source->GetValue(parameter) == GetValue(parameter))
        return;
    // The window goes on showing what it showed; a later reset falls back
    // to the source's value.
    SetOverride(parameter, GetValue(parameter));
    // Has to follow SetOverride, which still needs the old answer of GetValue. With ByRows here,
    // ByColumns in the source and no override yet, the result is an override of 1 over a base of
    // 2; in the other order the override would be 2 and the old mode lost.
    SetValue(parameter, source->GetValue(parameter));
}

void StyleOrdersSheet::UpdateChangedParameters(const std::shared_ptr<StyleBase>& source)
{
    // Dropped first, so that the component checks below compare the base pen with the source's and
    // build a new override only if they differ.
    ResetOverride(WholeOverridePen);
    StyleBase::UpdateChangedParameters(source);
    // Points each row kind back at the style's own text style, in place of the one it was related
    // to.
    for (const auto& [key, name] : RowStyleNames())
        SetRelatedStyle(key, GetOwnStyle(key));
    // The pen is listed by components because GetValue answers 0 for GridPen itself, so a
    // difference would go unnoticed.
    for (int parameter :
         {HGridVisible, VGridVisible, CursorColor, GridPenColor, GridPenStyle, GridPenWidth, HighLight, HighLightColor,
          ColorMode})
        UpdateChangedParameter(source, parameter);
}

void StyleOrdersSheet::Serialize(Settings& node) const
{
    StyleBase::Serialize(node);
    node[L"GridPen"] = PenText(m_basePen);
    // A Cap key is written only while its override is set, so ReadOverrides can take a missing key
    // as no override. The cursor preview is left out.
    if (m_overridePen)
        node[L"GridPenCap"] = PenText(*m_overridePen);
    if (m_vGridOverride)
        node[L"VGridVisibleCap"] = *m_vGridOverride;
    if (m_hGridOverride)
        node[L"HGridVisibleCap"] = *m_hGridOverride;
    if (m_cursorColorOverride)
        node[L"CursorColorCap"] = static_cast<unsigned long>(*m_cursorColorOverride);
    if (m_highLightOverride)
        node[L"HighLightCap"] = *m_highLightOverride;
    if (m_highLightColorOverride)
        node[L"HighLightColorCap"] = static_cast<unsigned long>(*m_highLightColorOverride);
    if (m_colorModeOverride)
        node[L"ColorModeCap"] = *m_colorModeOverride;
    node[L"HGridVisible"] = m_hGrid ? 1 : 0;
    node[L"VGridVisible"] = m_vGrid ? 1 : 0;
    node[L"CursorColor"] = static_cast<unsigned long>(m_cursorColor);
    node[L"ColorMode"] = m_colorMode;
    node[L"HighLight"] = m_highLight;
    node[L"HighLightColor"] = static_cast<unsigned long>(m_highLightColor);
    for (const ChartColor& color : kChartColors)
        node[color.key] = static_cast<unsigned long>(m_chartColors[color.parameter - FirstChartColor]);
    SerializeRelated(node, RowStyleNames());
}

void StyleOrdersSheet::Unserialize(const Settings& node)
{
    StyleBase::Unserialize(node);
    // A pen text that cannot be read leaves the base pen as it was.
    if (const auto pen = ReadPen(node[L"GridPen"]))
        m_basePen = *pen;
    ReadOverrides(node);
    ReadBaseValues(node);
    UnserializeRelated(node, RowStyleNames(), StyleTextField::Type);
    // The two readers set the members directly and not through SetValue, so the preview is
    // invalidated once here.
    InvalidatePreview();
}

void StyleOrdersSheet::ReadOverrides(const Settings& node)
{
    // When replacing, an override without a key in the node must end up unset, so all are cleared
    // before reading. Otherwise the ones the node does not mention survive.
    if (IsReplacing()) {
        m_previewCursorColor.reset();
        m_cursorColorOverride.reset();
        m_hGridOverride.reset();
        m_vGridOverride.reset();
        m_overridePen.reset();
        m_highLightOverride.reset();
        m_highLightColorOverride.reset();
        m_colorModeOverride.reset();
    }
    // The key may exist with a text that gives no pen; the override then stays as it is, which
    // after the clearing above means unset.
    if (node.Exists(L"GridPenCap"))
        if (const auto pen = ReadPen(node[L"GridPenCap"]))
            m_overridePen = *pen;
    if (node.Exists(L"VGridVisibleCap"))
        m_vGridOverride = static_cast<bool>(node[L"VGridVisibleCap"]);
    if (node.Exists(L"HGridVisibleCap"))
        m_hGridOverride = static_cast<bool>(node[L"HGridVisibleCap"]);
    if (node.Exists(L"HighLightCap"))
        m_highLightOverride = static_cast<bool>(node[L"HighLightCap"]);
    if (node.Exists(L"CursorColorCap"))
        m_cursorColorOverride = ReadColor(node[L"CursorColorCap"]);
    if (node.Exists(L"HighLightColorCap"))
        m_highLightColorOverride = ReadColor(node[L"HighLightColorCap"]);
    if (node.Exists(L"ColorModeCap"))
        m_colorModeOverride = ReadColorMode(node[L"ColorModeCap"]);
}

void StyleOrdersSheet::ReadBaseValues(const Settings& node)
{
    // A key an older file lacks keeps the value the style has.
    if (node.Exists(L"HGridVisible"))
        m_hGrid = static_cast<int>(node[L"HGridVisible"]) != 0;
    if (node.Exists(L"VGridVisible"))
        m_vGrid = static_cast<int>(node[L"VGridVisible"]) != 0;
    if (node.Exists(L"HighLight"))
        m_highLight = static_cast<int>(node[L"HighLight"]);
    if (node.Exists(L"CursorColor"))
        m_cursorColor = ReadColor(node[L"CursorColor"]);
    if (node.Exists(L"HighLightColor"))
        m_highLightColor = ReadColor(node[L"HighLightColor"]);
    if (node.Exists(L"ColorMode"))
        m_colorMode = ReadColorMode(node[L"ColorMode"]);
    // Each colour is looked up by itself, so a node with some of the keys changes just those
    // colours.
    for (const ChartColor& color : kChartColors)
        if (node.Exists(color.key))
            m_chartColors[color.parameter - FirstChartColor] = ReadColor(node[color.key]);
}

namespace {

constexpr int kPreviewRows = 11;
constexpr int kPreviewColumns = 6;
// Index of the row that holds only a price, with five sample orders above and five below it. It
// must move along with that row in the table.
constexpr int kCurrentValueRow = 5;

using PreviewRow = std::array<const wchar_t*, kPreviewColumns>;
// Prices run from high to low, and in the filled rows the fourth text is price times quantity, as
// in 0.45 * 500 = 225.
const PreviewRow kPreviewTexts[kPreviewRows] = {
    {L"5", L"0.45", L"500", L"225,00", L"08:56:06", L"2012-01-08"},
    {L"4", L"0.44", L"400", L"176,00", L"09:20:10", L"2012-01-09"},
    {L"3", L"0.44", L"400", L"176,00", L"10:33:25", L"2012-01-09"},
    {L"2", L"0.43", L"200", L"86,00", L"11:45:15", L"2012-01-10"},
    {L"1", L"0.43", L"300", L"129,00", L"16:45:15", L"2012-01-10"},
    {L"", L"0.42", L"", L"", L"", L""},
    {L"1", L"0.41", L"100", L"41,00", L"07:45:15", L"2012-01-10"},
    {L"2", L"0.41", L"200", L"82,00", L"10:25:32", L"2012-01-10"},
    {L"3", L"0.40", L"150", L"60,00", L"10:55:22", L"2012-01-10"},
    {L"4", L"0.40", L"300", L"120,00", L"11:15:16", L"2012-01-08"},
    {L"5", L"0.39", L"200", L"78,00", L"17:08:54", L"2012-01-06"},
};

// Falls back to a default font when the style gives none, so measuring and drawing have one to
// set.
Font FontOf(const StyleBase& style)
{
    const auto font = style.GetGdiObject(StyleTextField::FontParam);
    return font && std::holds_alternative<Font>(*font) ? std::get<Font>(*font) : Font{};
}

} // namespace

void StyleOrdersSheet::PaintPreview(Graphics& graphics) const
{
    // The preview shows the style as saved: overrides are per window.
    const auto cellStyle = [this](int row, int column) {
        // Tested before the mode, so this row keeps its own style under colouring by columns too.
        if (row == kCurrentValueRow)
            return GetRelatedStyle(RowCurrValueStyle);
        // Counted from 0, so by rows the first row is even and the second odd. Rows 4 and 6, on
        // either side of the current-value row, both come out even.
        const int index = m_colorMode == ByRows ? row : column;
        return GetRelatedStyle(index % 2 == 0 ? EvenRowStyle : OddRowStyle);
    };
    std::array<int, kPreviewColumns> widths{};
    std::array<int, kPreviewRows> heights{};
    // A first pass for sizes alone: a column is as wide as its widest text over all rows, so
    // nothing can be placed before the last row is measured. The font is set for each cell, as the
    // row styles may differ in it.
    for (int row = 0; row < kPreviewRows; ++row)
        for (int column = 0; column < kPreviewColumns; ++column) {
            graphics.SetFont(FontOf(*cellStyle(row, column)));
            // Measured with the same trailing space that is drawn below, so the width fits; an
            // empty text still counts as one space.
            const CSize size = graphics.GetTextExtent(std::wstring(kPreviewTexts[row][column]) + L" ");
            // Leaves 3 pixels to spare in width and 2 in height: a widest text of 27 makes a
            // column of 30.
            widths[column] = std::max(widths[column], static_cast<int>(size.cx) + 3);
            heights[row] = std::max(heights[row], static_cast<int>(size.cy) + 2);
        }
    const CSize surface = PreviewSourceSize();
    const Pen& pen = EffectivePen();
    // Keeps the text from painting its own background over the filled cell.
    graphics.SetBkMode(Graphics::BkMode::Transparent);
    int top = 0;
    for (int row = 0; row < kPreviewRows; ++row) {
        int left = 3;
        for (int column = 0; column < kPreviewColumns; ++column) {
            const auto style = cellStyle(row, column);
            // The last column runs to the right edge of the surface, 220, whatever its measured
            // width, so no strip there stays unpainted.
            const int right = column + 1 == kPreviewColumns ? static_cast<int>(surface.cx) : left + widths[column];
            CRect cell{left, top, right, top + heights[row]};
            graphics.SetFont(FontOf(*style));
            graphics.FillSolidRect(cell, static_cast<COLORREF>(style->GetValue(StyleTextField::BkColor)));
            // Drawn after the fill, which would cover it. Each cell draws only its left and top
            // line, so a border between two cells is drawn once and the table has no closing line
            // at the right or bottom.
            if (GetValue(VGridVisible))
                graphics.DrawLine({cell.left, cell.top}, {cell.left, cell.bottom}, pen);
            if (GetValue(HGridVisible))
                graphics.DrawLine({cell.left, cell.top}, {cell.right, cell.top}, pen);
            graphics.SetTextColor(static_cast<COLORREF>(style->GetValue(StyleTextField::TextColor)));
            // DT_VCENTER works only together with DT_SINGLELINE.
            graphics.DrawText(std::wstring(kPreviewTexts[row][column]) + L" ", cell,
                              DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
            left = right;
        }
        top += heights[row];
    }
}
