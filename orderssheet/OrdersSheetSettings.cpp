/*
 * Keeps one sheet's settings as a value and moves them between memory, the settings tree and the
 * version-5 format. Plain fields and the table layout travel one by one, while the sheet's style
 * is a private object that takes its settings from a named origin style on reading and on preview.
 * SetStyle tries gallery choices on that private style and keeps a backup; RestoreOriginStyle
 * commits the id of the latest preview, so the preview call has to come first. Two free functions
 * at the end step a style's font through a fixed table of sizes.
 */
#include "orderssheet/OrdersSheetSettings.h"

#include "orderssheet/OrdersSheetManager.h"
#include "orderssheet/OrdersSheetStyleEnvironment.h"
#include "orderssheet/OrdersSheetStyleParameter.h"
#include "orderssheet/StyleOrdersSheet.h"
#include "platform/core/DSProp.h"
#include "platform/core/DataSeriesIds.h"
#include "platform/core/Settings.h"
#include "platform/core/StylesContainer.h"
#include "platform/threading/Log.h"
#include "platform/v5/V5Settings.h"

#include <array>
#include <cmath>

namespace {

constexpr wchar_t kGeneral[] = L"General";
// Must stay in ascending order: ChangeStyleFontSizeStep stops at the first entry that is not below
// the current size and takes the neighbours from there.
constexpr std::array kFontSizes{6, 8, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

// Id 0 stands for "no named style" and yields null without asking the container.
std::shared_ptr<StyleBase> FindSheetStyle(int id)
{
    return id == 0 ? nullptr : StylesContainer::Instance().FindStyle(id, StyleOrdersSheet::Type);
}

}   // namespace

// SetDefaults leaves m_style alone, so the constructor has to give the sheet a style of its own.
OrdersSheetSettings::OrdersSheetSettings()
{
    SetDefaults();
    m_style = StyleOrdersSheet::CreateInstance();
}

OrdersSheetSettings::OrdersSheetSettings(const OrdersSheetSettings& other)
{
    *this = other;
}

OrdersSheetSettings& OrdersSheetSettings::operator=(const OrdersSheetSettings& other)
{
    // Without this check a self-assignment would swap m_style for a copy of itself, and pointers
    // obtained from GetStyle would no longer refer to the sheet's style.
    if (this == &other)
        return *this;
    chartVisibility = other.chartVisibility;
    summWndVisibility = other.summWndVisibility;
    ordersWndVisibility = other.ordersWndVisibility;
    rowCurrValueVisibility = other.rowCurrValueVisibility;
    vScrollVisibility = other.vScrollVisibility;
    cursorVisibility = other.cursorVisibility;
    columnsLock = other.columnsLock;
    border = other.border;
    colour1 = other.colour1;
    colour2 = other.colour2;
    originStyleId = other.originStyleId;
    colorMode = other.colorMode;
    m_table = other.m_table;
    m_style = CopyStyleOrNull(other.m_style);
    return *this;
}

OrdersSheetColumnStyle& OrdersSheetSettings::GetColumnStyleAt(int mode, int position)
{
    return m_table.GetColumnAt(mode, position).GetStyle();
}

std::shared_ptr<StyleBase> OrdersSheetSettings::GetStyleOrDefault() const
{
    return m_style ? m_style : OrdersSheetStyleEnvironment::GetDefaultStyle();
}

// The id is resolved again at each call, so an origin that can no longer be found gives way to the
// default.
std::shared_ptr<StyleBase> OrdersSheetSettings::GetOriginStyleOrDefault() const
{
    const auto origin = FindSheetStyle(originStyleId);
    return origin ? origin : OrdersSheetStyleEnvironment::GetDefaultStyle();
}

// Previewing 5 and then 7 makes the backup before 5 is applied, puts the settings of 5 and then of
// 7 into m_style, and leaves 7 as the pending id for RestoreOriginStyle.
void OrdersSheetSettings::SetStyle(int id, bool preview)
{
    constexpr int kCancel = -3;
    if (!preview) {
        m_previewing = false;
        // Ending a preview with another id keeps the shown style, the pending id and the backup,
        // because RestoreOriginStyle still reads them. A cancel without a backup has nothing to
        // bring back.
        if (id != kCancel || !m_backupStyle)
            return;
        m_style = m_backupStyle->Copy();
        // Applying the origin again picks up changes made to it since the backup was taken. With
        // origin id 0 or an unknown id the backup stands as it was.
        if (const auto origin = FindSheetStyle(originStyleId))
            m_style->CopySettingsFromSelectedStyle(origin);
        m_backupStyle.reset();
        return;
    }
    if (!m_style)
        m_style = StyleOrdersSheet::CreateInstance();
    m_previewing = true;
    // Only the first preview of a run may fill the backup; a copy taken later would hold an
    // already previewed look, and cancel would return to that.
    if (!m_backupStyle)
        m_backupStyle = m_style->Copy();
    m_pendingStyleId = id;
    // The cancel id names no style to take settings from, so m_style keeps its look.
    if (id == kCancel)
        return;
    // Id 0 shows the backup's settings again; an id that finds no style leaves the look of the
    // preceding preview.
    if (const auto selected = id == 0 ? m_backupStyle : FindSheetStyle(id))
        m_style->CopySettingsFromSelectedStyle(selected);
}

void OrdersSheetSettings::RestoreOriginStyle()
{
    m_previewing = false;
    originStyleId = m_pendingStyleId;
    // A nonzero id needs no copying here, since the preview has already put that style's settings
    // into m_style. For 0 the previewed look is undone through the backup before the default's
    // settings are laid over it.
    if (originStyleId == 0) {
        if (m_backupStyle)
            m_style = m_backupStyle->Copy();
        if (const auto fallback = OrdersSheetStyleEnvironment::GetDefaultStyle(); fallback && m_style)
            m_style->CopySettingsFromSelectedStyle(fallback);
    }
    // Dropped in every case: a later preview's cancel must come back to the
    // style as it is now, not to the one before this choice.
    m_backupStyle.reset();
}

void OrdersSheetSettings::ResetRowStyleParameter(int field, int parameter)
{
    // The value -1 marks a field without a row style and skips the copy: field 1 selects
    // EvenRowStyle, field 2 selects nothing.
    const int rowKind = field == 0   ? StyleOrdersSheet::OddRowStyle
                        : field == 1 ? StyleOrdersSheet::EvenRowStyle
                        : field == 4 ? StyleOrdersSheet::RowCurrValueStyle
                                     : -1;
    if (rowKind >= 0)
        StyleOrdersSheet::CopyRowStyleParameter(parameter, rowKind, m_style, GetOriginStyleOrDefault());
}

// The plain values repeat the member initialisers in the header, so both places have to change
// together. Neither the style nor the preview state is touched.
void OrdersSheetSettings::SetDefaults()
{
    chartVisibility = true;
    summWndVisibility = true;
    ordersWndVisibility = true;
    rowCurrValueVisibility = true;
    vScrollVisibility = true;
    cursorVisibility = true;
    columnsLock = false;
    border = OSBorderSettings{};
    colour1 = RGB(248, 248, 255);
    colour2 = RGB(165, 42, 42);
    originStyleId = 0;
    colorMode = kColorAuto;
    m_table.SetDefaults();
}

// Read uses the same key names, so a key changed on one side only is lost on reloading. colour1
// and colour2 are not written, and reading leaves them at their current values.
void OrdersSheetSettings::Serialize(Settings& root, bool embedStyles) const
{
    Settings& general = root[kGeneral];
    general[L"KindRealBorder"] = border.kind;
    general[L"BorderVal"] = static_cast<double>(border.fraction);
    general[L"SummWndVisibility"] = summWndVisibility;
    general[L"OrdersWndVisibility"] = ordersWndVisibility;
    general[L"RowCurrValueVisibility"] = rowCurrValueVisibility;
    general[L"ChartVisibility"] = chartVisibility;
    general[L"VScrollVisibility"] = vScrollVisibility;
    general[L"CursorVisibility"] = cursorVisibility;
    general[L"ColumnsLock"] = columnsLock;
    general[L"ColorMode"] = colorMode;
    // The origin is stored by GUID and turned back into an id by RestoreStyle. kNullOrigin is
    // written both for id 0 and for an id that no longer finds a style.
    const auto origin = FindSheetStyle(originStyleId);
    general[L"OriginStyleId"] = origin ? origin->GetGuid() : std::wstring(kNullOrigin);
    m_table.Serialize(general);
    // With embedStyles a sheet lacking a style writes the default one in its place; otherwise a
    // null style leaves both style nodes unwritten.
    const auto style = m_style || !embedStyles ? m_style : OrdersSheetStyleEnvironment::GetDefaultStyle();
    if (style)
        StyleBase::SerializeStyle(style, root[L"StyleOwn"], root[L"StyleId"]);
}

void OrdersSheetSettings::Unserialize(const Settings& root)
{
    Read(root);
}

void OrdersSheetSettings::LoadDefaultObject(const Settings& root)
{
    Read(root);
}

void OrdersSheetSettings::Read(const Settings& root)
{
    const Settings& general = root[kGeneral];
    // Leaving here keeps every setting, the table and the style as they were.
    if (!general.IsValid())
        return;
    border.kind = static_cast<int>(general[L"KindRealBorder"]);
    colorMode = static_cast<int>(general[L"ColorMode"]);
    border.fraction = static_cast<float>(general[L"BorderVal"]);
    summWndVisibility = static_cast<bool>(general[L"SummWndVisibility"]);
    ordersWndVisibility = static_cast<bool>(general[L"OrdersWndVisibility"]);
    rowCurrValueVisibility = static_cast<bool>(general[L"RowCurrValueVisibility"]);
    vScrollVisibility = static_cast<bool>(general[L"VScrollVisibility"]);
    chartVisibility = static_cast<bool>(general[L"ChartVisibility"]);
    cursorVisibility = static_cast<bool>(general[L"CursorVisibility"]);
    columnsLock = static_cast<bool>(general[L"ColumnsLock"]);
    m_table.Unserialize(general);
    RestoreStyle(root);
}

// Loads the sheet's own values first and then lays the origin's settings over them. The GUID
// decides which origin that is: the own-style marker leads to the source recorded in the style,
// another GUID is looked up directly.
void OrdersSheetSettings::RestoreStyle(const Settings& root)
{
    const Settings& own = root[L"StyleOwn"];
    std::wstring guid = static_cast<std::wstring>(root[kGeneral][L"OriginStyleId"]);
    // When the general node names no origin, the GUID kept with the sheet's own style decides.
    if (guid.empty())
        guid = static_cast<std::wstring>(own[L"StyleGuid"]);
    if (!m_style)
        m_style = StyleOrdersSheet::CreateInstance();
    if (own.IsValid()) {
        // A failure while reading the own style is logged and loading goes on: m_style stays
        // usable as an object, and the origin is still resolved and applied below.
        try {
            m_style->Unserialize(own);
        } catch (const std::exception& e) {
            Log::WriteErrorEx(e, OrdersSheetManager::kModuleName, L"OrdersSheetSettings::RestoreStyle", __LINE__);
        }
    }
    StylesContainer& container = StylesContainer::Instance();
    std::shared_ptr<StyleBase> origin;
    // The marker itself names no origin, so guid is replaced by the one the style was derived
    // from; the id lookup at the end depends on that replacement.
    if (guid == StyleBase::OWN_STYLE_GUID) {
        guid = StyleBase::GetSourceOriginalGuid(m_style);
        origin = FindSheetStyle(container.FindStyle(guid));
        if (!origin)
            origin = OrdersSheetStyleEnvironment::GetDefaultStyle();
        // Has to follow Unserialize, as it works on the values just read into m_style, and has to
        // precede the copying of the origin's settings.
        m_style->UpdateChangedParameters(origin);
    } else {
        origin = FindSheetStyle(container.FindStyle(guid));
        // A named origin deleted since, or a file from elsewhere: the
        // sheet follows the module default.
        if (!origin && guid != kNullOrigin && !guid.empty()) {
            Log::WriteWarning(L"Nieznany styl arkusza \"" + guid + L"\"; użyto stylu domyślnego.",
                              OrdersSheetManager::kModuleName, L"OrdersSheetSettings::RestoreStyle", __LINE__);
            origin = OrdersSheetStyleEnvironment::GetDefaultStyle();
        }
    }
    // For a null or empty GUID origin is still null here, and the sheet keeps the values it has
    // just read.
    if (origin)
        m_style->CopySettingsFromSelectedStyle(origin);
    // Looked up again by GUID instead of taken from origin, because origin may be the default
    // standing in for a style that was not found, and its id must not be recorded as the chosen
    // one.
    originStyleId = StyleBase::SafeGetId(FindSheetStyle(container.FindStyle(guid)));
}

// With both panes hidden, SummWndShow is written as true and OrdersWndShow as false. The colour
// mode, the chart's visibility and the style are not written to this format.
void OrdersSheetSettings::SaveToV5Format(V5Settings& node) const
{
    V5Settings& general = node["General"];
    general["KindRealBorder"] = border.kind;
    general["BorderVal"] = border.fraction;
    // A version-5 sheet never hides both panes.
    general["SummWndShow"] = summWndVisibility || !ordersWndVisibility;
    general["OrdersWndShow"] = ordersWndVisibility;
    general["RowCurrValShow"] = rowCurrValueVisibility;
    general["VScrollShow"] = vScrollVisibility;
    general["CursorShow"] = cursorVisibility;
    general["ColumnsLock"] = columnsLock;
    m_table.SaveToV5Format(general);
}

// A price series with minimal precision 2 and precision 4 gives orders columns 1 and 2 the pair
// {2, 4} and column 9 the pair {2, 2}. Columns of a series absent from the set keep their
// precisions.
void OrdersSheetSettings::SetColumnPrecisions(const std::set<DSProp>& series)
{
    using T = OrdersSheetTableSettings;
    for (const DSProp& property : series) {
        const int p = property.GetPrecision();
        const int m = property.GetMinimalPrecision();
        switch (property.GetSeriesID()) {
        case dsiPrice:
            m_table.SetPrecisions(1, T::kOrdersMode, {m, p});
            m_table.SetPrecisions(2, T::kOrdersMode, {m, p});
            m_table.SetPrecisions(4, T::kOrdersMode, {2, 2});
            m_table.SetPrecisions(8, T::kOrdersMode, {2, 2});
            m_table.SetPrecisions(9, T::kOrdersMode, {m, m});
            m_table.SetPrecisions(2, T::kOffersMode, {m, p});
            m_table.SetPrecisions(4, T::kOffersMode, {2, 2});
            m_table.SetPrecisions(6, T::kOffersMode, {2, 2});
            m_table.SetPrecisions(7, T::kOffersMode, {m, m});
            break;
        case dsiVolume:
            m_table.SetPrecisions(3, T::kOrdersMode, {p, p});
            m_table.SetPrecisions(3, T::kOffersMode, {p, p});
            break;
        case dsiTotalVolume:
            m_table.SetPrecisions(7, T::kOrdersMode, {p, p});
            m_table.SetPrecisions(5, T::kOffersMode, {p, p});
            break;
        default:
            break;
        }
    }
}

int ChangeStyleFontSizeStep(int currentSize, bool larger)
{
    // Font heights arrive negative from ChangeStyleFontSize, while the table holds positive sizes.
    const int size = std::abs(currentSize);
    for (std::size_t i = 0; i < kFontSizes.size(); ++i) {
        if (kFontSizes[i] < size)
            continue;
        if (kFontSizes[i] == size) {
            // The index is clamped at both ends: 72 stays 72 when enlarged and 6 stays 6 when
            // reduced.
            if (larger)
                return kFontSizes[std::min(i + 1, kFontSizes.size() - 1)];
            return kFontSizes[i == 0 ? 0 : i - 1];
        }
        // The size lies between two entries, and this entry is the next one up: 13 stops at 14, so
        // larger gives 14 and smaller gives 12.
        if (larger)
            return kFontSizes[i];
        return kFontSizes[i == 0 ? 0 : i - 1];
    }
    return larger ? kFontSizes.back() : kFontSizes.front();
}

void ChangeStyleFontSize(bool larger, const std::shared_ptr<StyleBase>& style)
{
    if (!style)
        return;
    const auto object = style->GetGdiObject(0);
    if (!object || !std::holds_alternative<Font>(*object))
        return;
    Font font = std::get<Font>(*object);
    // The step returns a positive size and the sign is put back: a height of -12 enlarged becomes
    // -14.
    font.height = -ChangeStyleFontSizeStep(font.height, larger);
    style->SetGdiObject(0, font);
    // Marks the new font as the style's own, in contrast to values it still follows from an
    // origin.
    for (const int parameter : {0, 11, 12})
        style->SetChangedParameter(parameter, true);
}
