#pragma once
#include "sessionstatistics/AssetStatisticFields.h"
#include "sessionstatistics/AssetStatisticsContainer.h"
#include "sessionstatistics/SessionStatisticsGridHandlerBase.h"

#include <array>
#include <string>

// One top-10 table ("Wzrosty", "Spadki", "Obroty", "Transakcje"): its ten
// rows are the list's slots with the six column texts fitted to the column
// widths; rows sort by any column, empty rows last. UI thread only.
class HighestStatisticsGridHandler : public SessionStatisticsGridHandlerBase {
public:
    using Slots = std::array<AssetStatisticsWrapper, AssetStatisticsContainer::kSlots>;

    HighestStatisticsGridHandler(ObjectWithStyle& module, int list, TickSource ticks = {});

    int GetList() const { return m_list; }
    // The list's slots as the last processed snapshot left them; the texts
    // follow, and the table gets one line per filled slot.
    void SetSlots(const Slots& slots);
    const AssetStatisticsWrapper& GetSlot(int row) const;
    // The texts fitted again to the column widths and the list's font.
    void RefreshTexts();
    // The text shown in a table line's column (by column kind).
    const std::wstring& GetText(int line, int kind) const;

    // ITableHandler
    int DrawRow(Graphics& dc, int line, const CRect& rect) override;
    void OnColumnResizeEnd() override { RefreshTexts(); }
    int GetRowHeight(int line) override;
    int GetColumnWidthNeeded(int columnId) override;
    int GetRowCount() override;
    bool IsLess(int lineA, int lineB, int column) override;
    void BeginDrag() override;

private:
    // The slot index a table line shows (lines move when sorted).
    int SlotOf(int line) const;

    int m_list;
    Slots m_slots;
    std::array<std::array<std::wstring, AssetStatisticFields::kKindCount>, AssetStatisticsContainer::kSlots> m_texts;
};
