#include "platform/modules/grids/GridInstrumentWnd.h"

GridInstrumentWnd::GridInstrumentWnd(GridConsumer& consumer, Asset asset)
    : GridWnd(consumer), m_asset(std::move(asset))
{
}

void GridInstrumentWnd::SaveState(Settings& node) const
{
    GridWnd::SaveState(node);
    SaveInstrument(node, m_asset);
}

bool GridInstrumentWnd::LoadState(const Settings& node, std::wstring& error)
{
    return LoadInstrument(node, m_asset, error) && GridWnd::LoadState(node, error);
}
