/*
 * Builds the control table of the session statistics editor at compile time and registers it in
 * the constructor. Rows with the own key address parameters of the statistics style itself, while
 * each list tab's rows carry the key of that list's text style. The four list tabs share one
 * layout, so a single function generates them from a first id, and Join appends them to the
 * general and overall rows.
 */
#include "styles/CmdTargetEditSessionStatisticsStyle.h"

#include "sessionstatistics/StyleSessionStatistics.h"

#include <array>

namespace {

using T = StyleEditCmdTarget;
using K = T::CommandKind;
using Row = T::KeyedRow;
using S = StyleSessionStatistics;
constexpr int kOwn = T::kOwnKey;
constexpr unsigned kLive = T::ShowEdited;
// For switches that show the edited style at once but leave it uncommitted.
constexpr unsigned kLiveNoCommit = T::ShowEdited | T::NoCommit;

// The ten controls of a list tab from its first id: the style chooser,
// font face and size, the six colours, the copy-from gallery.
constexpr std::array<Row, 10> ListTab(unsigned first, int key)
{
    // Ids run without gaps, so the tab starting at 33404 ends with its gallery at 33413. The
    // colour parameters do not follow the ids: the first three buttons take 2, 4 and 6, the next
    // three 3, 5 and 7.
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
        {first + 9, K::RelatedCopy, key, 0},
    }};
}

// The size must follow the number of rows: a larger one would leave empty rows with id 0 at the
// end. The three ToggleBit rows share EHighLightType, each with its own bit, so the effects can be
// combined.
constexpr std::array<Row, 18> kGeneralAndOverall{{
    // "Ustawienia ogólne"
    {33382, K::Toggle, kOwn, S::EHorizontalGridVisibility, 0, kLiveNoCommit},
    {33383, K::Toggle, kOwn, S::EVerticalGridVisibility, 0, kLiveNoCommit},
    {33384, K::PenColour, kOwn, S::GridLinePen, 0, kLive},
    {33385, K::PenStyle, kOwn, S::GridLinePen, 0, kLive},
    {33386, K::PenWidth, kOwn, S::GridLinePen, 0, kLive},
    {33396, K::Enable, kOwn, 0},
    {33399, K::ToggleBit, kOwn, S::EHighLightType, S::HighlightGradient, kLiveNoCommit},
    {33401, K::ToggleBit, kOwn, S::EHighLightType, S::HighlightAnimated, kLiveNoCommit},
    {33402, K::ToggleBit, kOwn, S::EHighLightType, S::HighlightBold, kLiveNoCommit},
    {33397, K::Colour, kOwn, S::EHighlightColor},
    // "Zapisz w ustawieniach": enabled, stores nothing for this module.
    {33390, K::Enable, kOwn, 0},
    // "Wykresy": the overall pane
    {33454, K::Colour, kOwn, S::EOverallWindowBkColor, 0, kLive},
    {33455, K::Colour, kOwn, S::EOverallWindowIncreasedBarColor, 0, kLive},
    {33457, K::Colour, kOwn, S::EOverallWindowNoChangeBarColor, 0, kLive},
    {33456, K::Colour, kOwn, S::EOverallWindowDecreasedBarColor, 0, kLive},
    {33458, K::FontName, kOwn, S::OverallFont, 0, kLive},
    {33459, K::FontSize, kOwn, S::OverallFont, 0, kLive},
    {33460, K::Colour, kOwn, S::EOverallWindowTitleFontColor, 0, kLive},
}};

template <size_t... N>
constexpr auto Join(const std::array<Row, N>&... parts)
{
    // The size is the sum of the parts, here 18 + 4 * 10 = 58 rows.
    std::array<Row, (N + ...)> all{};
    // Start of the next part; the comma fold runs left to right, so the parts keep their argument
    // order.
    size_t at = 0;
    ((std::ranges::copy(parts, all.begin() + static_cast<std::ptrdiff_t>(at)), at += N), ...);
    return all;
}

// First ids must lie at least ten apart, or two tabs would claim the same id. Turnover starts at
// 33434 and transactions at 33424, so the table is not sorted by id.
constexpr auto kControls =
    Join(kGeneralAndOverall, ListTab(33404, S::IncreasedGridText), ListTab(33414, S::DecreasedGridText),
         ListTab(33434, S::TurnoverGridText), ListTab(33424, S::TransactionsGridText));

} // namespace

CmdTargetEditSessionStatisticsStyle::CmdTargetEditSessionStatisticsStyle(std::shared_ptr<StyleBase> style)
    : StyleEditCmdTarget(std::move(style), kIds, Layout::Related)
{
    AddCommands(Rows());
    // The lists that use their own style offer it, named after the list.
    SetOwnStyleNames({{S::IncreasedGridText, L"Wzrosty"},
                      {S::DecreasedGridText, L"Spadki"},
                      {S::TurnoverGridText, L"Obroty"},
                      {S::TransactionsGridText, L"Transakcje"}});
}

std::span<const StyleEditCmdTarget::KeyedRow> CmdTargetEditSessionStatisticsStyle::Rows()
{
    return kControls;
}
