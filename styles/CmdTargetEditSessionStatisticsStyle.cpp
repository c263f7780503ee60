#include "styles/CmdTargetEditSessionStatisticsStyle.h"

#include "sessionstatistics/StyleSessionStatistics.h"

#include <array>

namespace {

using C = StyleEditControl;
using K = StyleEditControl::Kind;
using S = StyleSessionStatistics;
constexpr int kOwn = C::kOwn;

// The ten controls of a list tab from its first id: the style chooser,
// font face and size, the six colours, the copy-from gallery.
constexpr std::array<StyleEditControl, 10> ListTab(unsigned first, int key)
{
    return {{
        {first, K::RelatedStyle, key, 0},
        {first + 1, K::FontName, key, 0},
        {first + 2, K::FontSize, key, 0},
        {first + 3, K::Colour, key, 2},
        {first + 4, K::Colour, key, 4},
        {first + 5, K::Colour, key, 6},
        {first + 6, K::Colour, key, 3},
        {first + 7, K::Colour, key, 5},
        {first + 8, K::Colour, key, 7},
        {first + 9, K::CopyFrom, key, 0},
    }};
}

constexpr std::array<StyleEditControl, 18> kGeneralAndOverall{{
    // "Ustawienia ogólne"
    {33382, K::Toggle, kOwn, S::EHorizontalGridVisibility, 0, C::UpdateLive | C::NoCommit},
    {33383, K::Toggle, kOwn, S::EVerticalGridVisibility, 0, C::UpdateLive | C::NoCommit},
    {33384, K::PenColour, kOwn, S::GridLinePen, 0, C::UpdateLive},
    {33385, K::PenStyle, kOwn, S::GridLinePen, 0, C::UpdateLive},
    {33386, K::PenWidth, kOwn, S::GridLinePen, 0, C::UpdateLive},
    {33396, K::Enable, kOwn, 0},
    {33399, K::ToggleBit, kOwn, S::EHighLightType, S::HighlightGradient, C::UpdateLive | C::NoCommit},
    {33401, K::ToggleBit, kOwn, S::EHighLightType, S::HighlightAnimated, C::UpdateLive | C::NoCommit},
    {33402, K::ToggleBit, kOwn, S::EHighLightType, S::HighlightBold, C::UpdateLive | C::NoCommit},
    {33397, K::Colour, kOwn, S::EHighlightColor},
    // "Zapisz w ustawieniach": enabled, stores nothing for this module.
    {33390, K::Enable, kOwn, 0},
    // "Wykresy": the overall pane
    {33454, K::Colour, kOwn, S::EOverallWindowBkColor, 0, C::UpdateLive},
    {33455, K::Colour, kOwn, S::EOverallWindowIncreasedBarColor, 0, C::UpdateLive},
    {33457, K::Colour, kOwn, S::EOverallWindowNoChangeBarColor, 0, C::UpdateLive},
    {33456, K::Colour, kOwn, S::EOverallWindowDecreasedBarColor, 0, C::UpdateLive},
    {33458, K::FontName, kOwn, S::OverallFont, 0, C::UpdateLive},
    {33459, K::FontSize, kOwn, S::OverallFont, 0, C::UpdateLive},
    {33460, K::Colour, kOwn, S::EOverallWindowTitleFontColor, 0, C::UpdateLive},
}};

template <size_t... N>
constexpr auto Join(const std::array<StyleEditControl, N>&... parts)
{
    std::array<StyleEditControl, (N + ...)> all{};
    size_t at = 0;
    ((std::ranges::copy(parts, all.begin() + static_cast<std::ptrdiff_t>(at)), at += N), ...);
    return all;
}

constexpr auto kControls =
    Join(kGeneralAndOverall, ListTab(33404, S::IncreasedGridText), ListTab(33414, S::DecreasedGridText),
         ListTab(33434, S::TurnoverGridText), ListTab(33424, S::TransactionsGridText));

const wchar_t* CopyName(int key)
{
    switch (key) {
    case S::IncreasedGridText: return L"Wzrosty";
    case S::DecreasedGridText: return L"Spadki";
    case S::TurnoverGridText: return L"Obroty";
    case S::TransactionsGridText: return L"Transakcje";
    default: return L"";
    }
}

} // namespace

std::span<const StyleEditControl> CmdTargetEditSessionStatisticsStyle::Controls()
{
    return kControls;
}

void CmdTargetEditSessionStatisticsStyle::FillStyleGallery(const StyleEditControl& control, int key,
                                                            LResult* result)
{
    if (control.kind != StyleEditControl::Kind::CopyFrom) {
        StyleEditControlTarget::FillStyleGallery(control, key, result);
        return;
    }
    // The lists that use their own style offer it, named after the list.
    StylePreviewGalleryHelper::SpecialStylesInfo info;
    for (const auto& [listKey, copy] : GetRelatedCopies()) {
        if (StyleBase::SafeGetId(GetEditedStyle()->GetRelatedStyle(listKey)) != -2)
            continue;
        if (const std::shared_ptr<StyleBase> own = GetEditedStyle()->GetOwnStyle(listKey)) {
            std::shared_ptr<StyleBase> named = own->Copy();
            named->SetName(CopyName(listKey));
            info.usedOwnStyles.push_back(std::move(named));
        }
    }
    AnswerStylesInfo(std::move(info), result);
}
