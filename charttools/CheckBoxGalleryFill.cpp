/*
 * Sizes check-box items to a common width and height and hands them to the gallery. All texts are
 * measured before the first item is sized, since one long caption widens every row. The series
 * variant builds items and right texts side by side and passes them to the general one.
 */
#include "charttools/CheckBoxGalleryFill.h"

#include "charttools/SerieCbGalleryItem.h"

#include "platform/kit/ControlGalleryItems.h"
#include "platform/kit/ImageManager.h"
#include "platform/kit/PaintManager.h"
#include "platform/ui/ScreenGraphics.h"
#include "ribbon/CheckBoxGalleryControl.h"
#include "ribbon/GalleryHelpersCommon.h"

void FillCheckBoxGallery(DynamicGallery& gallery, std::vector<std::unique_ptr<CheckBoxGalleryControlItem>> items,
                         const std::vector<std::wstring>& rightTexts)
{
    ClearGallery(gallery);
    const auto* checkBoxes = dynamic_cast<CheckBoxGalleryControl*>(&gallery);
    // The mark ids come from the gallery itself; one that is not a CheckBoxGalleryControl gives 0
    // for both.
    const int uncheckedId = checkBoxes ? checkBoxes->GetMarkPngId(false) : 0;
    const int checkedId = checkBoxes ? checkBoxes->GetMarkPngId(true) : 0;
    const Image unchecked = ImageManager::LoadPng(static_cast<unsigned>(uncheckedId));
    const Image checked = ImageManager::LoadPng(static_cast<unsigned>(checkedId));

    const std::unique_ptr<Graphics> graphics = ScreenGraphics::Create();
    // Text extents depend on the selected font, so it must be set before measuring.
    graphics->SetFont(PaintManager::Get().GetPalette().font);
    CSize caption{};
    CSize right{};
    for (std::size_t i = 0; i < items.size(); ++i) {
        const CSize size = graphics->GetTextExtent(items[i]->GetCaption() + L"     ");
        caption = {std::max(caption.cx, size.cx), std::max(caption.cy, size.cy)};
        // The list of right texts may be shorter than the items; those past its end have none.
        if (i < rightTexts.size() && !rightTexts[i].empty()) {
            const CSize text = graphics->GetTextExtent(rightTexts[i]);
            right = {std::max(right.cx, text.cx), std::max(right.cy, text.cy)};
        }
    }
    // With a caption of 120 by 16, a right text of 40 by 14 and marks of 13 by 13, an item is 120
    // + 40 + 3 + 13 = 176 wide and 16 high; five items make the gallery 80 high.
    const CSize item{caption.cx + right.cx + 3 + std::max(unchecked.GetWidth(), checked.GetWidth()),
                     std::max({caption.cy, right.cy, unchecked.GetHeight(), checked.GetHeight()})};
    const int count = static_cast<int>(items.size());
    for (auto& entry : items) {
        entry->SetSize(item);
        entry->SetMarks(uncheckedId, checkedId);
        gallery.GetItems()->AddItem(std::move(entry));
    }
    gallery.SetSize({item.cx, item.cy * count});
}

void FillSeriesCheckBoxGallery(DynamicGallery& gallery, const std::vector<std::pair<SeriesObj, int>>& series)
{
    std::vector<std::unique_ptr<CheckBoxGalleryControlItem>> items;
    std::vector<std::wstring> rightTexts;
    int id = 0;
    for (const auto& [entry, checked] : series) {
        auto item = std::make_unique<SerieCbGalleryItem>(entry, id++);
        item->SetChecked(checked != 0);
        // The right text is taken before the item is moved away, and one is pushed per item, even
        // if empty, to keep the two lists in step.
        rightTexts.push_back(item->GetRightText());
        items.push_back(std::move(item));
    }
    FillCheckBoxGallery(gallery, std::move(items), rightTexts);
}
