#pragma once
#include "sessionstatistics/AssetStatisticsWrapper.h"
#include "sessionstatistics/StatisticsStyleParts.h"
#include "platform/controls/ITableHandler.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class ObjectWithStyle;
class StyleBase;

// What the statistics tables share: the cell cursor moved by arrows and
// clicks, the redraw flag the lists pane polls, the newcomer highlight
// (held two seconds, faded by half a second, repainted until four) and the
// drawing of texts and grid lines. UI thread only.
class SessionStatisticsGridHandlerBase : public ITableHandler {
public:
    using TickSource = std::function<std::uint32_t()>;
    static constexpr std::uint32_t kHighlightHoldMs = 2000;
    static constexpr std::uint32_t kHighlightFadeEndMs = 2500;
    static constexpr std::uint32_t kHighlightEndMs = 4000;

    // The tick source must be the clock the top lists stamp newcomers with.
    explicit SessionStatisticsGridHandlerBase(ObjectWithStyle& module, TickSource ticks = {});

    // The colour a slot's cells are filled with at `age` ms after it was
    // marked; nothing when the slot is not highlighted.
    static std::optional<COLORREF> HighlightColour(const AssetStatisticsWrapper& slot, std::uint32_t paintTime,
                                                   int type, COLORREF highlight, COLORREF background);
    // `highlight` blended into `background` between the hold and the fade end.
    static COLORREF FadeColour(COLORREF highlight, COLORREF background, std::uint32_t age);

    // ITableHandler
    void SetTable(ITableView* view) override { m_table = view; }
    int OnKey(int key) override;
    void OnClick(int row, CPoint point) override;
    int GetCurrentRow() override { return m_row; }
    void OnPaintStart() override;
    void SetFocused(bool focused) override { m_focused = focused; }
    void SetCurrentRow(int row, bool ensureVisible) override;
    void SetCurrentCell(int column, int row) override;
    TableCell GetCurrentCell() override { return {m_column, m_row}; }
    bool NeedsRedraw() override { return m_redraw; }
    void SetNeedsRedraw() override { m_redraw = true; }
    void OnItemsChanged() override {}
    void SetArrowCursor() override {}
    TableCell HitTest(int x, int y) override;

protected:
    std::shared_ptr<StyleBase> Style() const;
    ITableView* Table() const { return m_table; }
    // The list's text style as the table draws it (its font cap).
    StatisticsStyleParts::ListText ListText(const std::shared_ptr<StyleBase>& style, int list) const;
    // The rows the arrow keys wrap over.
    virtual int KeyRowCount();
    // The display position whose span holds x (from the first column), -1 when none.
    int ColumnAtX(int x) const;
    // The room a cell text leaves of its column: the grid line and padding.
    int TextRoom() const;

    // Fills `rect` for a slot by the highlight rule; a highlighted slot asks
    // for the next redraw.
    void FillSlot(Graphics& dc, const CRect& rect, const AssetStatisticsWrapper& slot, COLORREF background);
    // The horizontal spans of the columns in display order from `left`; the
    // last one with a width reaches `right`.
    std::vector<std::pair<int, int>> ColumnSpans(int left, int right) const;
    void DrawCellText(Graphics& dc, const std::wstring& text, int left, int right, const CRect& row,
                      unsigned align) const;
    // Vertical lines at the column boundaries (not those listed in `skipAfter`
    // by display position) and the line under the row, as the style says.
    void DrawGridLines(Graphics& dc, const CRect& row, const std::vector<int>& skipAfter = {}) const;
    // Drags the slot's instrument (of the online provider) to a chart or table.
    static void DragInstrument(const AssetStatisticsWrapper& slot);

private:
    ObjectWithStyle& m_module;
    TickSource m_ticks;
    ITableView* m_table = nullptr;
    bool m_redraw = false;
    int m_row = -1;
    int m_column = -1;
    bool m_focused = false;
    std::uint32_t m_paintTime = 0;
};
