/*
 * Builds one check box per transaction column, with the column id as item id, and sends the item's
 * tick back as the column's visibility.
 */
#include "charttools/ChartTransactionSeriesGaleryHelper.h"

#include "charttools/CheckBoxGalleryFill.h"
#include "platform/modules/chart/ActiveObjectsContainer.h"

#include <algorithm>

void ChartTransactionSeriesGaleryHelper::FillItems(DynamicGallery& gallery)
{
    std::vector<std::unique_ptr<CheckBoxGalleryControlItem>> items;
    for (const auto& column : ActiveObjectsContainer::PrepareColumnsInformationForChartTransaction())
        items.push_back(std::make_unique<CheckBoxGalleryControlItem>(column.name, column.columnId, column.visible));
    FillCheckBoxGallery(gallery, std::move(items));
}

void ChartTransactionSeriesGaleryHelper::OnItemExecuted(DynamicGallery&, GalleryItem& item)
{
    auto* column = dynamic_cast<CheckBoxGalleryControlItem*>(&item);
    if (!column)
        return;
    const auto columns = ActiveObjectsContainer::PrepareColumnsInformationForChartTransaction();
    // The container still holds the state before this pick. If only one column is visible and it
    // is unticked, the count is 1 and the tick is put back; a hidden column being ticked is
    // unaffected.
    if (std::ranges::count_if(columns, [](const auto& each) { return each.visible; }) == 1)
        column->SetChecked(true);
    ActiveObjectsContainer::ChangeVisibilityTransactionColumn(column->GetID(), column->IsChecked());
}
