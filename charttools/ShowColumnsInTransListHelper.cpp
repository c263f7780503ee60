/*
 * Fills a check-box gallery with four fixed columns and passes a click on as a show or hide
 * request. An item's id is its column number, which ties the two methods and both callbacks
 * together.
 */
#include "charttools/ShowColumnsInTransListHelper.h"

#include "platform/kit/ControlGalleryItems.h"
#include "ribbon/CheckBoxGalleryControl.h"
#include "ribbon/CheckBoxGalleryControlItem.h"
#include "ribbon/GalleryHelpersCommon.h"
#include "ribbon/RibbonsFactory.h"

void ShowColumnsInTransListHelper::FillItems(DynamicGallery&)
{
    // The gallery is looked up by id, so without a factory or a registered check-box gallery
    // nothing is filled.
    RibbonsFactory* factory = GetGlobalRibbonsFactory();
    auto* gallery = factory ? dynamic_cast<CheckBoxGalleryControl*>(factory->FindGallery(kGalleryId)) : nullptr;
    if (!gallery)
        return;
    ClearGallery(*gallery);
    static const wchar_t* const kNames[] = {L"Czas", L"Kurs", L"Wolumen", L"LOP"};
    for (int column = 0; column < 4; ++column) {
        auto item = std::make_unique<CheckBoxGalleryControlItem>(kNames[column], column,
                                                                 m_columns.isVisible && m_columns.isVisible(column));
        item->SetSize({192, 24});
        item->SetMarks(gallery->GetMarkPngId(false), gallery->GetMarkPngId(true));
        gallery->GetItems()->AddItem(std::move(item));
    }
    // Four rows of 24 make the height of 96.
    gallery->SetSize({192, 96});
}

void ShowColumnsInTransListHelper::OnItemExecuted(DynamicGallery& gallery, GalleryItem& item)
{
    auto* clicked = dynamic_cast<CheckBoxGalleryControlItem*>(&item);
    if (!clicked || !gallery.GetItems())
        return;
    // The clicked mark has already flipped here, so a count of zero after an untick means that the
    // clicked column was the last one. The mark is then put back and show is not called.
    int checked = 0;
    for (int i = 0; i < gallery.GetItems()->GetItemCount(); ++i)
        if (const auto* each = dynamic_cast<const CheckBoxGalleryControlItem*>(gallery.GetItems()->GetItem(i)))
            checked += each->IsChecked() ? 1 : 0;
    if (checked == 0 && !clicked->IsChecked()) {
        clicked->SetChecked(true);   // the last visible column stays
        return;
    }
    if (m_columns.show)
        m_columns.show(clicked->GetID(), clicked->IsChecked());
}
