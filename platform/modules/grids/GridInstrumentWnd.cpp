/*
 * Ties a grid window to one instrument, refreshing the cached price decimals whenever the
 * instrument is replaced.
 */
#include "platform/modules/grids/GridInstrumentWnd.h"

GridInstrumentWnd::GridInstrumentWnd(GridConsumer& consumer, Asset asset)
    : GridWnd(consumer), m_asset(std::move(asset)), m_priceDecimals(PricePrecision::Of(m_asset))
{
}

void GridInstrumentWnd::SetAsset(const Asset& asset)
{
    m_asset = asset;
    m_priceDecimals = PricePrecision::Of(m_asset);
}

void GridInstrumentWnd::SaveState(Settings& node) const
{
    GridWnd::SaveState(node);
    SaveInstrument(node, m_asset);
}

bool GridInstrumentWnd::LoadState(const Settings& node, std::wstring& error)
{
    // Read into a copy, so a failed read leaves the window on its present instrument.
    Asset loaded = m_asset;
    if (!LoadInstrument(node, loaded, error))
        return false;
    // Stays switched even if the base state then fails to load.
    SetAsset(loaded);
    return GridWnd::LoadState(node, error);
}
