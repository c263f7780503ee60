/*
 * Fills the galleries of the table tabs from the consumer and carries picks back to it. The sort
 * gallery keeps the field list of its last fill, because its item ids are positions in that list;
 * execution and the check mark both rely on it. The hidden-entries gallery needs no such list,
 * since its ids are the consumer's own instrument or column ids. Without a consumer both are
 * filled as empty.
 */
#include "commands/TableGalleryHelpers.h"

#include "platform/kit/ControlGalleryItems.h"
#include "platform/modules/table/TableConsumer.h"
#include "platform/ui/CmdUI.h"
#include "ribbon/CheckBoxGalleryControlItem.h"
#include "ribbon/DynamicGallery.h"
#include "ribbon/GalleryHelpersCommon.h"
#include "platform/util/TextHelper.h"

#include <algorithm>

CSize TableGalleries::GallerySize(std::size_t count, std::size_t most)
{
    // With a limit of 20, 25 items give 20 rows and a size of 209 by 480; 5 items give 192 by 120.
    const int rows = static_cast<int>(std::min(count, most));
    return {kItemWidth + (count > most ? kScrollBarWidth : 0), rows * kItemHeight};
}

void SortGalleryHelper::FillItems(DynamicGallery& gallery)
{
    m_fields = m_consumer ? m_consumer->GetSortableTableFields() : std::vector<TableFieldType>{};
    ClearGallery(gallery);
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        auto item = std::make_unique<GalleryItem>();
        item->SetCaption(m_fields[i].GetLabel());
        item->SetID(static_cast<int>(i));
        item->SetSize({TableGalleries::kItemWidth, TableGalleries::kItemHeight});
        gallery.GetItems()->AddItem(std::move(item));
    }
    constexpr std::size_t kMostRows = 20;
    gallery.ShowScrollBar(m_fields.size() > kMostRows);
    gallery.SetSize(TableGalleries::GallerySize(m_fields.size(), kMostRows));
}

void SortGalleryHelper::OnItemExecuted(DynamicGallery&, GalleryItem& item)
{
    const int index = item.GetID();
    // The range check covers an id that does not belong to the last fill, and an empty list.
    if (m_consumer && index >= 0 && index < static_cast<int>(m_fields.size()))
        m_consumer->SortBy(m_fields[static_cast<std::size_t>(index)]);
}

void SortGalleryHelper::OnUpdateCommandUI(DynamicGallery& gallery, CmdUI& ui)
{
    const auto field = m_consumer ? m_consumer->GetSortableTableField() : std::nullopt;
    // Without a current sort field, or with one not listed in the last fill, the search ends at
    // the end and no item is checked.
    const auto found = field ? std::ranges::find(m_fields, *field) : m_fields.end();
    gallery.SetCheckedItem(found == m_fields.end() ? -1 : static_cast<int>(found - m_fields.begin()));
    ui.Enable(true);
}

void ShowHiddenGalleryHelper::SortByName(std::vector<std::pair<unsigned, std::wstring>>& entries)
{
    // Where wide characters have 32 bits, comparing them directly would order some names
    // differently: U+1F600 starts with the unit D83D in UTF-16 and so comes before U+FF21. Equal
    // names keep the consumer's order.
    std::ranges::stable_sort(entries, [](const auto& a, const auto& b) {
        return TextHelper::ToUtf16(a.second) < TextHelper::ToUtf16(b.second);
    });
}

void ShowHiddenGalleryHelper::FillItems(DynamicGallery& gallery)
{
    ClearGallery(gallery);
    if (!m_consumer)
        return;
    auto entries = m_kind == Kind::Instruments ? m_consumer->GetHiddenInstruments() : m_consumer->GetHiddenColumns();
    SortByName(entries);
    for (const auto& [id, name] : entries) {
        // Each box starts unticked because its entry is hidden.
        auto item = std::make_unique<CheckBoxGalleryControlItem>(name, static_cast<int>(id), false);
        item->SetSize({TableGalleries::kItemWidth, TableGalleries::kItemHeight});
        gallery.GetItems()->AddItem(std::move(item));
    }
    constexpr std::size_t kMostRows = 10;
    gallery.ShowScrollBar(entries.size() > kMostRows);
    gallery.SetSize(TableGalleries::GallerySize(entries.size(), kMostRows));
}

void ShowHiddenGalleryHelper::OnItemExecuted(DynamicGallery&, GalleryItem& item)
{
    const auto* check = dynamic_cast<const CheckBoxGalleryControlItem*>(&item);
    if (!check || !m_consumer)
        return;
    // The box's current state is passed on, so clearing a tick asks for the entry to be hidden
    // again.
    const auto id = static_cast<unsigned>(item.GetID());
    if (m_kind == Kind::Instruments)
        m_consumer->ShowInstrument(id, check->IsChecked());
    else
        m_consumer->ShowColumn(id, check->IsChecked());
    m_consumer->RedrawCurrentTable();
}
