/*
 * Checks that a table preview's height scales with its width, stops at 118, and is zero for zero
 * width.
 */
#include "ribbon/AppStylePreviewGalleryItem.h"

#include <gtest/gtest.h>

TEST(AppStylePreviewGalleryItemTest, TheTablePreviewIsScaledToTheBandWithoutDividingByZero)
{
    EXPECT_EQ(AppStylePreviewGalleryItem::TableHeight({246, 100}), 50);
    EXPECT_EQ(AppStylePreviewGalleryItem::TableHeight({123, 500}), 118) << "limited to the band";
    EXPECT_EQ(AppStylePreviewGalleryItem::TableHeight({0, 100}), 0);
}
