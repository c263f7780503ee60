#pragma once
#include "platform/core/CurrentState.h"
#include "platform/modules/grids/GridWnd.h"

class OffersConsumer;

// An offers window: the best five price levels of both sides of one
// instrument. Side by side (a row per level: buyers' count, volume and
// price, then the sellers' price, volume and count), or one above the other
// (the sellers' levels from the fifth down, then the buyers' from the first).
class OffersWnd : public GridWnd {
public:
    static constexpr int kLevels = 5;
    enum Layout { SideBySide, Stacked };

    OffersWnd(OffersConsumer& consumer, Asset asset);

    const Asset& GetAsset() const { return m_asset; }
    Layout GetLayout() const { return m_layout; }
    // The other layout; the columns are made again.
    void ToggleLayout();

    const wchar_t* RootName() const override { return L"Offers"; }
    std::wstring GetMainStyleMenuDescrPart() const override { return L"ofert"; }
    std::wstring GetRibbonCaptionString() const override { return m_asset.GetShortName(); }
    bool LoadState(const Settings& node, std::wstring& error) override;
    void SaveState(Settings& node) const override;

    std::wstring GetCellText(int row, int columnId) override;

protected:
    std::vector<TableColumnDescription> Columns() const override;
    void OnTableCreated() override;
    bool OnLiveData(const GridLiveFeed::Batch& batch) override;
    CellLook GetCellLook(int row, int columnId) override;

private:
    void FillRows();
    std::wstring Level(int firstSeries, int level, bool volume) const;

    Asset m_asset;
    CurrentState m_state;
    Layout m_layout = SideBySide;
};
