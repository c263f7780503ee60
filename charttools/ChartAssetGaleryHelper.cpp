/*
 * Wraps each of the chart's transaction assets in a gallery item that keeps the asset and its
 * index from the fill. OnItemExecuted hands this pair back to ActiveObjectsContainer without
 * querying the list again.
 */
#include "charttools/ChartAssetGaleryHelper.h"

#include "charttools/CheckBoxGalleryFill.h"
#include "platform/core/Asset.h"
#include "platform/modules/chart/ActiveObjectsContainer.h"

namespace {

// An instrument of the records panel and its place there.
class AssetCheckBoxGalleryItem : public CheckBoxGalleryControlItem {
public:
    // The base is initialised before the members, so the name is read while the pointer is still
    // held; asset must not be null.
    AssetCheckBoxGalleryItem(std::shared_ptr<Asset> asset, unsigned index, bool checked)
        : CheckBoxGalleryControlItem(asset->GetLongName(), static_cast<int>(index), checked),
          m_asset(std::move(asset)), m_index(index)
    {
    }
    std::shared_ptr<Asset> GetAsset() const { return m_asset; }
    unsigned GetIndex() const { return m_index; }

private:
    std::shared_ptr<Asset> m_asset;
    unsigned m_index;
};

}   // namespace

void ChartAssetGaleryHelper::FillItems(DynamicGallery& gallery)
{
    std::vector<std::unique_ptr<CheckBoxGalleryControlItem>> items;
    // The index comes from the entry, not from the loop, so skipping an entry without an asset
    // does not shift the others.
    for (const auto& entry : ActiveObjectsContainer::PrepareAssetsForChartTransaction())
        if (entry.asset)
            items.push_back(std::make_unique<AssetCheckBoxGalleryItem>(entry.asset, entry.index, entry.selected));
    FillCheckBoxGallery(gallery, std::move(items));
}

void ChartAssetGaleryHelper::OnItemExecuted(DynamicGallery&, GalleryItem& item)
{
    if (const auto* asset = dynamic_cast<AssetCheckBoxGalleryItem*>(&item))
        ActiveObjectsContainer::ReplaceTransactionAsset(asset->GetAsset(), asset->GetIndex());
}
