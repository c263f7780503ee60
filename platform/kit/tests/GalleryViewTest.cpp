/*
 * Checks the geometry GalleryView works out for a gallery inside a given rectangle: the items'
 * area, the cells, hit testing and the scroll bar.
 */
#include "platform/kit/ControlGallery.h"
#include "platform/kit/ControlGalleryItems.h"
#include "platform/kit/GalleryView.h"

#include <gtest/gtest.h>

#include <memory>

// Item margins keep a band round the items empty: the cells start inside
// it, a point in it picks nothing, and the scroll bar stays at the edge.
TEST(GalleryViewTest, ItemMarginsKeepABandRoundTheItemsEmpty)
{
    ControlGallery gallery;
    auto items = std::make_shared<ControlGalleryItems>(1);
    items->SetItemSize({80, 56});
    for (int i = 0; i < 4; ++i)
        items->AddItem(L"", i);
    gallery.SetItems(items);
    gallery.SetItemsMargin(0, 1, 0, 1);
    // Room for four cells of 80 beside a 17-pixel bar, and for one row of 56 with a margin of 1
    // above and below.
    const CRect rect{10, 20, 10 + 4 * 80 + 17, 20 + 56 + 2};

    const GalleryView view(gallery, rect, 17);
    EXPECT_EQ(view.GetItemsRect(), (CRect{10, 21, 10 + 4 * 80, 20 + 57}));
    ASSERT_EQ(view.GetCells().size(), 4u);
    EXPECT_EQ(view.GetCells().front(), (CRect{10, 21, 90, 77}));
    EXPECT_EQ(view.GetCells().back(), (CRect{250, 21, 330, 77})) << "all four in one row";
    EXPECT_EQ(view.GetMaxScroll(), 0) << "the items fit";
    EXPECT_EQ(view.HitTestItem({50, 20}), -1) << "the top margin";
    // Bottom edges are exclusive: the cells run from 21 to 77, so y = 77 is already in the margin.
    EXPECT_EQ(view.HitTestItem({50, 77}), -1) << "the bottom margin";
    EXPECT_EQ(view.HitTestItem({50, 21}), 0);
    EXPECT_EQ(view.GetButtonRect(kGalleryHitLineUp).left, 330);

    gallery.SetItemsMargin(4, 3, 5, 2);
    const GalleryView wide(gallery, {0, 0, 200, 100}, GalleryView::kScrollBarSide);
    // Four different margins show which side each argument means: left 4, top 3, right 5, bottom
    // 2. The right margin lies between the items and the bar.
    EXPECT_EQ(wide.GetItemsRect(), (CRect{4, 3, 200 - GalleryScrollBar::kWidth - 5, 98}));
    EXPECT_EQ(wide.GetScrollBar().GetRect().left, 200 - GalleryScrollBar::kWidth);
}
