/*
 * Owns a frame's bars and docks them along the top and bottom of an area. Add prepares a bar and
 * takes it over, RecalcLayout places the bars in the order they were added, and gallery items are
 * kept by id for sharing.
 */
#include "platform/kit/CommandBars.h"

#include "platform/kit/PopupBar.h"

CommandBar* CommandBars::Add(std::unique_ptr<CommandBar> bar, const std::wstring& title, BarPosition position)
{
    bar->SetTitle(title);
    bar->SetPosition(position);
    bar->SetCommandBars(this);
    // Without a site window the bar is kept but has no window. If creation fails, the bar is
    // destroyed on return and never enters the list.
    if (m_site && m_site->GetSafeHwnd() != WndHandle{} &&
        !bar->Create(title, WS_CHILD | WS_VISIBLE, CRect{}, m_site))
        return nullptr;
    m_bars.push_back(std::move(bar));
    return m_bars.back().get();
}

CommandBar* CommandBars::GetAt(int index) const
{
    return index >= 0 && index < GetCount() ? m_bars[static_cast<size_t>(index)].get() : nullptr;
}

void CommandBars::CloseAllPopups()
{
    if (PopupBar* chain = PopupBar::GetOpenChain(); chain && chain->GetCommandBars() == this)
        chain->ClosePopup();
}

CRect CommandBars::RecalcLayout(CRect area)
{
    for (const auto& bar : m_bars) {
        const bool top = bar->GetPosition() == BarPosition::Top;
        if (!top && bar->GetPosition() != BarPosition::Bottom)
            continue;
        const int height = bar->CalcDockingHeight();
        // Earlier bars lie further out. An area from 0 to 100 with one top and one bottom bar,
        // each 26 high, leaves 26 to 74.
        const CRect place = top ? CRect{area.left, area.top, area.right, area.top + height}
                                : CRect{area.left, area.bottom - height, area.right, area.bottom};
        if (bar->GetSafeHwnd() != WndHandle{})
            bar->MoveWindow(place);
        (top ? area.top : area.bottom) = top ? place.bottom : place.top;
    }
    return area;
}

std::shared_ptr<ControlGalleryItems> CommandBars::CreateItems(unsigned id)
{
    auto items = std::make_shared<ControlGalleryItems>(id);
    // A replaced collection lives on for those who still hold it.
    m_items[id] = items;
    return items;
}

std::shared_ptr<ControlGalleryItems> CommandBars::FindItems(unsigned id) const
{
    const auto found = m_items.find(id);
    return found == m_items.end() ? nullptr : found->second;
}
