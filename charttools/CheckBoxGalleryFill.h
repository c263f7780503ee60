#pragma once
#include "platform/modules/chart/SeriesObj.h"
#include "ribbon/CheckBoxGalleryControlItem.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class DynamicGallery;

// Fills a check-box gallery with its items in one column: every item as
// wide as the widest caption (with five spaces) plus the widest right text
// plus the mark, as high as the tallest text or mark; the gallery as high
// as all items, without a scroll bar. `rightTexts` pairs with the items
// (empty: none).
void FillCheckBoxGallery(DynamicGallery& gallery, std::vector<std::unique_ptr<CheckBoxGalleryControlItem>> items,
                         const std::vector<std::wstring>& rightTexts = {});

// Fills it with one series item per entry, ticked when the entry's flag is
// not 0, the series' description at the right; item ids count from 0.
void FillSeriesCheckBoxGallery(DynamicGallery& gallery, const std::vector<std::pair<SeriesObj, int>>& series);
