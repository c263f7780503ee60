#pragma once
#include "platform/kit/ModuleWndPicture.h"
#include "platform/core/CurrentState.h"
#include "platform/modules/grids/GridInstrumentWnd.h"

#include <chrono>
#include <map>

class OffersConsumer;

// An offers window: the best five price levels of both sides of one
// instrument. Side by side (a row per level: buyers' count, volume and
// price, then the sellers' price, volume and count), or one above the other
// (the sellers' levels from the fifth down, then the buyers' from the first).
// The price cells take the price row's text field (part 2); a price that
// rose or fell shows in its rise or fall colours for kMarkMs.
class OffersWnd : public GridInstrumentWnd {
public:
    static constexpr int kLevels = 5;
    static constexpr int kPricePart = 2;
    static constexpr std::chrono::milliseconds kMarkMs{1500};
    enum Layout { SideBySide, Stacked };

    // A window read from a file starts without an instrument.
    OffersWnd(OffersConsumer& consumer, Asset asset = {});

    // The module's picture in the lists of open windows.
    const Image* GetImage() const override { return m_picture.Get(); }

    Layout GetLayout() const { return m_layout; }
    // The other layout; the columns are made again.
    void ToggleLayout();

    const wchar_t* RootName() const override { return L"Offers"; }
    std::wstring GetMainStyleMenuDescrPart() const override { return L"ofert"; }
    void ShowAsset(const Asset& asset) override;
    bool LoadState(const Settings& node, std::wstring& error) override;
    void SaveState(Settings& node) const override;

    std::wstring GetCellText(int row, int columnId) override;

protected:
    std::vector<TableColumnDescription> Columns() const override;
    void OnTableCreated() override;
    bool OnLiveData(const GridLiveFeed::Batch& batch) override;
    CellLook GetCellLook(int row, int columnId) override;
    void OnTimer(unsigned id) override;

private:
    ModuleWndPicture m_picture{618};
    struct Mark {
        bool rose = false;
        std::chrono::steady_clock::time_point until;
    };
    // The price series a cell shows, 0 for a cell of no price.
    int PriceSeries(int row, int columnId) const;
    // Marks the prices of the change that differ from the shown ones.
    void MarkPriceMoves(const CurrentState& changes);
    // Drops the marks whose time is over; true when one went.
    bool DropOldMarks();
    void FillRows();
    std::wstring Level(int firstSeries, int level, bool volume) const;

    CurrentState m_state;
    Layout m_layout = SideBySide;
    std::map<int, Mark> m_marks;   // by price series
};
