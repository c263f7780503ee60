/*
 * Turns one provider's instruments and the typed text into a sorted list, with a selected row and
 * a ten-row window over it. Rebuild replaces the whole list and resets both positions through
 * Clear; Select makes the window follow the selection, while ScrollTo moves the window alone. Each
 * entry keeps an index into the vector given to Rebuild, so it has meaning only for that vector in
 * the same order.
 */
#include "app/QuickAddSuggestions.h"

#include "platform/util/TextHelper.h"

#include <algorithm>
#include <map>

namespace {

bool StartsWith(const std::wstring& text, const std::wstring& prefix)
{
    return text.starts_with(prefix);
}

std::wstring EntryText(const std::wstring& name, const std::wstring& market)
{
    return name + L"\n" + market;
}

} // namespace

void QuickAddSuggestions::Rebuild(const std::vector<Asset>& assets, const std::wstring& typed, bool keepSelection)
{
    // Copied as a string because Clear below destroys the entry that Selected points to.
    const std::wstring previous = keepSelection && Selected() ? Selected()->text : std::wstring();
    const std::wstring prefix = TextHelper::ToUpper(typed);
    Clear();

    // Keyed by the upper-cased text: of two equal entries the later instrument stays.
    std::map<std::wstring, Suggestion> entries;
    const auto add = [&entries](const std::wstring& text, int index) {
        // The line feed sorts before spaces and letters, so the key "AB\nX" comes before "ABC\nX":
        // the shorter name leads.
        entries[TextHelper::ToUpper(text)] = Suggestion{text, index};
    };
    for (std::size_t i = 0; i < assets.size(); ++i) {
        const Asset& asset = assets[i];
        std::wstring shortName = TextHelper::ToUpper(asset.GetShortName());
        std::wstring longName = TextHelper::ToUpper(asset.GetLongName());
        if (!prefix.empty()) {
            if (!StartsWith(shortName, prefix))
                shortName.clear();
            if (!StartsWith(longName, prefix))
                longName.clear();
        }
        const int index = static_cast<int>(i);
        if (!shortName.empty())
            add(EntryText(asset.GetShortName(), asset.GetMarket()), index);
        // A short name that failed the prefix is empty by now, so a long name is dropped as equal
        // only when the short one was added.
        if (!longName.empty() && longName != shortName)
            add(EntryText(asset.GetLongName(), asset.GetMarket()), index);
    }
    for (auto& [key, suggestion] : entries) {
        // The size before the push is the row this entry gets; without a match the row 0 set by
        // Clear stays.
        if (!previous.empty() && suggestion.text == previous)
            m_selected = static_cast<int>(m_items.size());
        m_items.push_back(std::move(suggestion));
    }
    EnsureSelectionVisible();
}

void QuickAddSuggestions::Clear()
{
    m_items.clear();
    m_selected = 0;
    m_firstVisible = 0;
}

const QuickAddSuggestions::Suggestion* QuickAddSuggestions::Selected() const
{
    if (m_selected < 0 || m_selected >= Count())
        return nullptr;
    return &m_items[static_cast<std::size_t>(m_selected)];
}

int QuickAddSuggestions::MaxFirstVisible() const
{
    return std::max(0, Count() - kVisibleRows);
}

void QuickAddSuggestions::Select(int row)
{
    m_selected = std::clamp(row, 0, std::max(0, Count() - 1));
    EnsureSelectionVisible();
}

void QuickAddSuggestions::EnsureSelectionVisible()
{
    if (Count() <= kVisibleRows) {
        m_firstVisible = 0;
        return;
    }
    // With row 12 selected and row 0 first, the first row becomes 12 - 10 + 1 = 3, so rows 3 to 12
    // show.
    if (m_selected < m_firstVisible)
        m_firstVisible = m_selected;
    else if (m_selected >= m_firstVisible + kVisibleRows)
        m_firstVisible = m_selected - kVisibleRows + 1;
    m_firstVisible = std::clamp(m_firstVisible, 0, MaxFirstVisible());
}

void QuickAddSuggestions::ScrollTo(int firstVisible)
{
    m_firstVisible = std::clamp(firstVisible, 0, MaxFirstVisible());
}

std::wstring QuickAddSuggestions::NameOf(const std::wstring& text)
{
    return text.substr(0, text.find(L'\n'));
}

std::wstring QuickAddSuggestions::MarketOf(const std::wstring& text)
{
    const std::size_t lineFeed = text.find(L'\n');
    return lineFeed == std::wstring::npos ? std::wstring() : text.substr(lineFeed + 1);
}

bool QuickAddSuggestions::IsNameValid(const std::vector<Asset>& assets, const std::wstring& text)
{
    if (text.empty() || assets.empty())
        return true;
    // The same prefix test as in Rebuild, so a non-empty text accepted here yields at least one
    // suggestion from the same instruments.
    const std::wstring prefix = TextHelper::ToUpper(text);
    return std::any_of(assets.begin(), assets.end(), [&prefix](const Asset& asset) {
        return StartsWith(TextHelper::ToUpper(asset.GetShortName()), prefix) ||
               StartsWith(TextHelper::ToUpper(asset.GetLongName()), prefix);
    });
}
