/*
 * Holds the settings of the statistics tables and the overall pane, and reads, changes, stores,
 * copies and previews them. Numeric settings go through GetValue and SetValue, the pen and the
 * font through GetGdiObject and SetGdiObject, and both routes reach the same members. Changed
 * marks record which parameters were set on this style, and they are stored one key per parameter
 * instead of in the base's list. The preview is drawn by two shared painter objects, which keep
 * sizes between calls, so PreviewSourceSize has to run before PaintPreview for the same style.
 */
#include "sessionstatistics/StyleSessionStatistics.h"

#include "sessionstatistics/BottomPanePreviewPainter.h"
#include "sessionstatistics/ISessionStatisticsModule.h"
#include "sessionstatistics/TopPanePreviewPainter.h"
#include "platform/ui/Graphics.h"
#include "platform/core/IAppMediator.h"
#include "platform/core/PluginBase.h"
#include "platform/core/Settings.h"
#include "platform/core/StyleTextField.h"
#include "platform/ui/LogPenRecord.h"
#include "platform/util/BinaryStringSerializer.h"

#include <map>

namespace {

const std::map<int, std::wstring>& ListNames()
{
    // The names are the keys under which the related styles are written and read back, so renaming
    // one loses that list's style in files already stored.
    static const std::map<int, std::wstring> names = {
        {StyleSessionStatistics::IncreasedGridText, L"IncreasedGridText"},
        {StyleSessionStatistics::DecreasedGridText, L"DecreasedGridText"},
        {StyleSessionStatistics::TurnoverGridText, L"TurnoverGridText"},
        {StyleSessionStatistics::TransactionsGridText, L"TransactionsGridText"}};
    return names;
}

// The value parameters, in the order an origin's values are followed.
constexpr int kValueParameters[] = {7, 8, 16, 17, 18, 4, 5, 10, 11, 12, 13, 14};

// The overall pane's sample: two text lines, a 20-pixel bar and margins.
int OverallSampleHeight(int textHeight)
{
    return 20 + 2 * 5 + 2 * textHeight;
}

} // namespace

StyleSessionStatistics::StyleSessionStatistics()
{
    // Each list starts with a text style of its own, so the related keys 0 to 3 exist before
    // anything is loaded or assigned.
    for (const auto& [key, name] : ListNames())
        AddOwnStyle(key, StyleTextField::Type);
}

std::shared_ptr<StyleBase> StyleSessionStatistics::CreateInstance()
{
    return std::make_shared<StyleSessionStatistics>();
}

void StyleSessionStatistics::SetRelatedStyle(int key, const std::shared_ptr<StyleBase>& style)
{
    if (ListNames().count(key))
        StyleBase::SetRelatedStyle(key, style);
}

int StyleSessionStatistics::GetValue(int parameter) const
{
    switch (parameter) {
    case EHighLightType: return m_highlightType;
    case EHighlightColor: return static_cast<int>(m_highlightColor);
    case EHorizontalGridVisibility: return m_horzLines;
    case EVerticalGridVisibility: return m_vertLines;
    case EOverallWindowTitleFontColor: return static_cast<int>(m_overall.GetFontColor());
    case EOverallWindowIncreasedBarColor: return static_cast<int>(m_overall.GetIncreaseColor());
    case EOverallWindowNoChangeBarColor: return static_cast<int>(m_overall.GetNoChangeColor());
    case EOverallWindowDecreasedBarColor: return static_cast<int>(m_overall.GetDecreaseColor());
    case EOverallWindowBkColor: return static_cast<int>(m_overall.GetBkColor());
    case EGridLineStyle: return m_gridPen.style;
    case EGridLineColor: return static_cast<int>(m_gridPen.color);
    case EGridLineWidth: return m_gridPen.width;
    default: return 0;
    }
}

// The pen is returned whole here, while GetValue gives its style, colour and width one by one. An
// empty result means that the parameter is not a GDI object of this class.
std::optional<StyleGdiObject> StyleSessionStatistics::GetGdiObject(int parameter) const
{
    if (parameter == GridLinePen)
        return m_gridPen;
    if (parameter == OverallFont)
        return m_overall.GetFont();
    return std::nullopt;
}

void StyleSessionStatistics::SetValue(int parameter, int value)
{
    const auto color = static_cast<COLORREF>(value);
    switch (parameter) {
    case EHighLightType: m_highlightType = value; break;
    case EHighlightColor: m_highlightColor = color; break;
    case EHorizontalGridVisibility: m_horzLines = value; break;
    case EVerticalGridVisibility: m_vertLines = value; break;
    case EOverallWindowTitleFontColor: m_overall.SetFontColor(color); break;
    case EOverallWindowIncreasedBarColor: m_overall.SetIncreaseColor(color); break;
    case EOverallWindowNoChangeBarColor: m_overall.SetNoChangeColor(color); break;
    case EOverallWindowDecreasedBarColor: m_overall.SetDecreaseColor(color); break;
    case EOverallWindowBkColor: m_overall.SetBkColor(color); break;
    case EGridLineStyle: m_gridPen.style = value; break;
    case EGridLineColor: m_gridPen.color = color; break;
    case EGridLineWidth: m_gridPen.width = value; break;
    // An unknown parameter leaves before the lines below, so it neither gets a changed mark nor
    // invalidates the preview.
    default: return;
    }
    SetChangedParameter(parameter, true);
    InvalidatePreview();
}

// The object must be of the kind the parameter expects, otherwise the call has no effect. A new
// pen replaces style, colour and width together, so the three EGridLine values change with it.
// Unlike SetValue, this sets no changed mark.
void StyleSessionStatistics::SetGdiObject(int parameter, const StyleGdiObject& object)
{
    if (parameter == GridLinePen && std::holds_alternative<Pen>(object))
        m_gridPen = std::get<Pen>(object);
    else if (parameter == OverallFont && std::holds_alternative<Font>(object))
        m_overall.SetFont(std::get<Font>(object));
    else
        return;
    InvalidatePreview();
}

void StyleSessionStatistics::Serialize(Settings& node) const
{
    StyleBase::Serialize(node);
    // This has to follow the base call, because it removes the "Changed" node from what has been
    // written so far.
    SerializeChangedMarks(node);
    SerializeRelated(node, ListNames());
    node[L"GridRowHighlightType"] = static_cast<unsigned int>(m_highlightType);
    node[L"GridRowHighlightColor"] = static_cast<unsigned long>(m_highlightColor);
    node[L"GridLinePen"] = BinaryStringSerializer::ConvertBinToText(LogPenRecord::ToBytes(m_gridPen));
    node[L"GridHorzLineVisible"] = m_horzLines;
    node[L"GridVertLineVisible"] = m_vertLines;
    m_overall.Serialize(node[L"OverallWindow"]);
}

// A key that is absent leaves its member as it was, so a partial node changes only what it
// contains. The casts through unsigned types mirror those in Serialize.
void StyleSessionStatistics::Unserialize(const Settings& node)
{
    StyleBase::Unserialize(node);
    UnserializeChangedMarks(node);
    UnserializeRelated(node, ListNames(), StyleTextField::Type);
    if (node.Exists(L"GridRowHighlightType"))
        m_highlightType = static_cast<int>(static_cast<unsigned int>(node[L"GridRowHighlightType"]));
    if (node.Exists(L"GridRowHighlightColor"))
        m_highlightColor = static_cast<COLORREF>(static_cast<unsigned long>(node[L"GridRowHighlightColor"]));
    if (node.Exists(L"GridLinePen")) {
        const auto bytes = BinaryStringSerializer::ConvertTextToBin(static_cast<std::wstring>(node[L"GridLinePen"]));
        // Text that does not decode, or bytes that do not form a pen, leave the current pen in
        // place.
        if (const auto pen = bytes ? LogPenRecord::FromBytes(*bytes) : std::nullopt)
            m_gridPen = *pen;
    }
    if (node.Exists(L"GridHorzLineVisible"))
        m_horzLines = static_cast<int>(node[L"GridHorzLineVisible"]);
    if (node.Exists(L"GridVertLineVisible"))
        m_vertLines = static_cast<int>(node[L"GridVertLineVisible"]);
    if (node.Exists(L"OverallWindow"))
        m_overall.Unserialize(node[L"OverallWindow"]);
    InvalidatePreview();
}

namespace {

// The changed marks' keys and parameters, in the order they are written.
struct ChangedMark {
    const wchar_t* key;
    int parameter;
};
// The first entry doubles as the sign that a node holds these keys at all, see
// UnserializeChangedMarks. The key strings are part of the stored format; the enumerators beside
// them may be renamed freely.
constexpr ChangedMark kChangedMarks[] = {
    {L"Parameter_EHorizontalGridVisibility", StyleSessionStatistics::EHorizontalGridVisibility},
    {L"Parameter_EVerticalGridVisibility", StyleSessionStatistics::EVerticalGridVisibility},
    {L"Parameter_EGridLineStyle", StyleSessionStatistics::EGridLineStyle},
    {L"Parameter_EGridLineColor", StyleSessionStatistics::EGridLineColor},
    {L"Parameter_EGridLineWidth", StyleSessionStatistics::EGridLineWidth},
    {L"Parameter_EHighLightType", StyleSessionStatistics::EHighLightType},
    {L"Parameter_EHighlightColor", StyleSessionStatistics::EHighlightColor},
    {L"Parameter_EOverallWindowTitleFontColor", StyleSessionStatistics::EOverallWindowTitleFontColor},
    {L"Parameter_EOverallWindowIncreasedBarColor", StyleSessionStatistics::EOverallWindowIncreasedBarColor},
    {L"Parameter_EOverallWindowNoChangeBarColor", StyleSessionStatistics::EOverallWindowNoChangeBarColor},
    {L"Parameter_EOverallWindowDecreasedBarColor", StyleSessionStatistics::EOverallWindowDecreasedBarColor},
    {L"Parameter_EOverallWindowBkColor", StyleSessionStatistics::EOverallWindowBkColor},
    // The bottom pane's font, which its tab's font buttons change as they do the lists'.
    {L"Parameter_EOverallWindowFont", StyleSessionStatistics::OverallFont},
};

} // namespace

void StyleSessionStatistics::SerializeChangedMarks(Settings& node) const
{
    node.DetachNamedNode(L"Changed");
    // For a style with any other id the node is left with neither the list nor the separate keys.
    if (GetId() != OWN_STYLE_ID)
        return;
    for (const ChangedMark& mark : kChangedMarks)
        node[mark.key] = IsChangedParameter(mark.parameter);
}

void StyleSessionStatistics::UnserializeChangedMarks(const Settings& node)
{
    // Files of earlier builds kept the marks in the one list every style
    // has, which the base has read.
    if (!node.Exists(kChangedMarks[0].key))
        return;
    // The marks read by the base are dropped first, so that the separate keys alone decide.
    // Testing one key is enough above, since SerializeChangedMarks writes them all or none.
    ResetModFlags();
    for (const ChangedMark& mark : kChangedMarks)
        SetChangedParameter(mark.parameter, static_cast<bool>(node[mark.key]));
}

// The default belongs to the statistics module, reached through the mediator. The result is null
// while either of them is unavailable, so callers have to check it.
std::shared_ptr<StyleBase> StyleSessionStatistics::DefaultStyle() const
{
    IAppMediator* mediator = PluginBase::GetAppMediator();
    ISessionStatisticsModule* module = mediator ? mediator->GetSessionStatisticsModule() : nullptr;
    return module ? module->DefaultStyle() : nullptr;
}

void StyleSessionStatistics::CopySettingsFromSelectedStyle(const std::shared_ptr<StyleBase>& source)
{
    // Copying from itself would be pointless, and a null source has nothing to give, so both end
    // here before anything is touched.
    if (!source || source.get() == this)
        return;
    // Together with the second loop this covers the same twelve parameters as kValueParameters.
    // The pen is copied through its three parts, 16 to 18, and not as GridLinePen.
    for (int parameter : {7, 8, 4, 5, 18, 16, 17})
        CopyValuesFromSelectedStyle(source, parameter);
    // A font the user set on this style stays, as the lists' fonts do.
    StyleBase::UpdateChangedParameter(source, OverallFont);
    for (int parameter : {10, 11, 12, 13, 14})
        CopyValuesFromSelectedStyle(source, parameter);
    StyleBase::CopySettingsFromSelectedStyle(source);
}

void StyleSessionStatistics::UpdateChangedParameter(const std::shared_ptr<StyleBase>& source, int parameter)
{
    StyleBase::UpdateChangedParameter(source, parameter);
    UpdateChangedValueParameter(source, parameter);
}

// The values go through this class's override, which adds the value step to the base's work. The
// font is no numeric value, GetValue returns 0 for it, so it is passed to the base version
// directly.
void StyleSessionStatistics::UpdateChangedParameters(const std::shared_ptr<StyleBase>& source)
{
    for (int parameter : kValueParameters)
        UpdateChangedParameter(source, parameter);
    StyleBase::UpdateChangedParameter(source, OverallFont);
    StyleBase::UpdateChangedParameters(source);
}

CSize StyleSessionStatistics::PreviewSourceSize() const
{
    // Measure also stores the sample's size in the shared painter, and PaintPreview relies on that
    // stored size. Measuring another style in between would replace it.
    const CSize top = TopPanePreviewPainter::Instance().Measure(*this);
    BottomPanePreviewPainter::Instance().SetTextHeight(m_overall.GetTextHeight());
    return ComputePreviewSourceSize(top, m_overall.GetTextHeight());
}

void StyleSessionStatistics::PaintPreview(Graphics& dc) const
{
    dc.SetBkMode(Graphics::BkMode::Transparent);
    const TopPanePreviewPainter& top = TopPanePreviewPainter::Instance();
    top.Paint(*this, dc);
    BottomPanePreviewPainter& bottom = BottomPanePreviewPainter::Instance();
    bottom.SetTextHeight(m_overall.GetTextHeight());
    const CSize sample = top.GetLastSize();
    // The overall pane's sample starts right below the top sample and takes its width, even where
    // ComputePreviewSourceSize has made the whole preview wider or higher than the two samples.
    bottom.Paint(dc, m_overall, {0, sample.cy, sample.cx, sample.cy + bottom.GetHeight()});
}

// The needed height is the top sample plus two text lines and 30 pixels, compared with the height
// that suits the sample's width. A 420 by 300 sample with text height 13 needs 300 + 30 + 26 =
// 356, which is more than two thirds of 420, so the width grows to 534. With a 100 high sample the
// need is only 156, so the width stays 420 and the height is raised instead. Neither side ever
// becomes smaller than the samples need.
CSize StyleSessionStatistics::ComputePreviewSourceSize(CSize topSample, int overallTextHeight)
{
    // The double just below 2/3, multiplied in extended precision: 420 wide
    // gives 279 high, as stored previews have always been sized.
    constexpr long double kRatio = 0.6666666666666666;
    const int d = topSample.cy + OverallSampleHeight(overallTextHeight);
    const int b = static_cast<int>(topSample.cx * kRatio);
    if (d > b)
        return {static_cast<int>(d / kRatio), d};
    return {topSample.cx, b};
}

namespace {
// The constant exists for its initialiser, which runs at static initialisation and registers the
// creator under the type's name and tag.
const bool kRegistered = StyleBase::RegisterInstanceCreator(
    StyleSessionStatistics::kTypeName, StyleSessionStatistics::Type, &StyleSessionStatistics::CreateInstance);
} // namespace
