#include "orderssheet/OrdersSheetSettings.h"

#include "platform/core/DSProp.h"
#include "platform/core/DataSeriesIds.h"
#include "platform/core/Settings.h"
#include "platform/v5/V5Settings.h"

#include <array>
#include <cmath>

namespace {

constexpr wchar_t kGeneral[] = L"General";
constexpr std::array kFontSizes{6, 8, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

}   // namespace

OrdersSheetSettings::OrdersSheetSettings()
{
    SetDefaults();
}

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

void OrdersSheetSettings::Serialize(Settings& root, bool /*embedStyles*/) const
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
    // The origin as read until the style classes resolve it.
    general[L"OriginStyleId"] = m_originStyleText.empty() ? std::wstring(kNullOrigin) : m_originStyleText;
    m_table.Serialize(general);
    if (m_styleOwn)
        root[L"StyleOwn"] = *m_styleOwn;
    if (m_styleId)
        root[L"StyleId"] = *m_styleId;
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

    // The style: its stored form and the origin it follows.
    std::wstring origin = static_cast<std::wstring>(general[L"OriginStyleId"]);
    if (origin.empty())
        origin = static_cast<std::wstring>(root[L"StyleOwn"][L"StyleGuid"]);
    m_originStyleText = origin;
    const Settings& own = root[L"StyleOwn"];
    m_styleOwn = own.IsValid() ? std::make_shared<Settings>(own) : nullptr;
    const Settings& id = root[L"StyleId"];
    m_styleId = id.IsValid() ? std::make_shared<Settings>(id) : nullptr;
}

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
    const int size = std::abs(currentSize);
    for (std::size_t i = 0; i < kFontSizes.size(); ++i) {
        if (kFontSizes[i] < size)
            continue;
        if (kFontSizes[i] == size) {
            if (larger)
                return kFontSizes[std::min(i + 1, kFontSizes.size() - 1)];
            return kFontSizes[i == 0 ? 0 : i - 1];
        }
        if (larger)
            return kFontSizes[i];
        return kFontSizes[i == 0 ? 0 : i - 1];
    }
    return larger ? kFontSizes.back() : kFontSizes.front();
}
