#pragma once
#include "platform/core/PricePrecision.h"
#include "platform/modules/grids/GridWnd.h"

// A grid window of one instrument (details, offers, a transaction list): the
// ribbon's context caption is the instrument's short name, a linked quote
// table hands it another one, and its window file names it ("Provider",
// "Ticker"; a file naming none, or one not served, is not read). UI thread
// only.
class GridInstrumentWnd : public GridWnd {
public:
    GridInstrumentWnd(GridConsumer& consumer, Asset asset);

    const Asset& GetAsset() const { return m_asset; }
    // The decimals the instrument's prices are written with, asked of its
    // provider once an instrument rather than at every cell painted.
    int PriceDecimals() const { return m_priceDecimals; }

    std::wstring GetRibbonCaptionString() const override { return m_asset.GetShortName(); }
    bool TakesOneInstrument() const override { return true; }
    // A subclass reads its own values first: the columns may follow them.
    bool LoadState(const Settings& node, std::wstring& error) override;
    void SaveState(Settings& node) const override;

protected:
    void SetAsset(const Asset& asset);

private:
    Asset m_asset;
    int m_priceDecimals = PricePrecision::kUnknown;
};
