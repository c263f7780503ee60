#pragma once
#include "platform/core/Asset.h"

#include <deque>
#include <string>
#include <vector>

// The suggestion list of the quick-add window: the instruments of one
// provider whose short or long name begins with the typed text (any case),
// sorted by the upper-cased display text, with the selected and the first
// visible row of a list that shows ten rows.
class QuickAddSuggestions {
public:
    static constexpr int kVisibleRows = 10;

    struct Suggestion {
        std::wstring text;  // name, line feed, market
        int assetIndex = 0; // in the provider's vector
    };

    // Rebuilds from the provider's instruments. With `keepSelection` the entry
    // with the text selected before stays selected; otherwise row 0.
    void Rebuild(const std::vector<Asset>& assets, const std::wstring& typed, bool keepSelection);
    void Clear();

    const std::deque<Suggestion>& Items() const { return m_items; }
    int Count() const { return static_cast<int>(m_items.size()); }
    bool IsEmpty() const { return m_items.empty(); }
    // Null when the list is empty.
    const Suggestion* Selected() const;
    int GetSelected() const { return m_selected; }
    int GetFirstVisible() const { return m_firstVisible; }
    // The largest first visible row: count - 10, at least 0.
    int MaxFirstVisible() const;

    // Selects a row (clamped to the list) and brings it into view.
    void Select(int row);
    void MoveSelection(int delta) { Select(m_selected + delta); }
    void EnsureSelectionVisible();
    // Scrolls without moving the selection; clamped.
    void ScrollTo(int firstVisible);

    // The name part of a suggestion's text (before the line feed) and the market.
    static std::wstring NameOf(const std::wstring& text);
    static std::wstring MarketOf(const std::wstring& text);
    // Empty text, or no instruments to check against, is valid; otherwise the
    // text must begin a short or long name, without regard to case.
    static bool IsNameValid(const std::vector<Asset>& assets, const std::wstring& text);

private:
    std::deque<Suggestion> m_items;
    int m_selected = 0;
    int m_firstVisible = 0;
};
