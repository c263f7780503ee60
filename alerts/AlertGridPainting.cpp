/*
 * Draws the marks of the alert grids from pictures kept by id after their first load.
 */
#include "alerts/AlertGridPainting.h"

#include "platform/kit/ImageManager.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Image.h"

#include <map>

namespace AlertGridPainting {

const Image& Picture(unsigned pngId)
{
    // Later insertions leave a map's elements in place, so references returned earlier stay valid.
    static std::map<unsigned, Image> pictures;
    auto found = pictures.find(pngId);
    if (found == pictures.end())
        found = pictures.emplace(pngId, ImageManager::LoadPng(pngId)).first;
    return found->second;
}

void DrawSideArrow(Graphics& dc, CPoint topLeft, int side)
{
    dc.DrawImage(Picture(side == 1 ? kBuyArrow : kSellArrow), topLeft);
}

void DrawCloudMark(Graphics& dc, int cellRight, const CRect& row, COLORREF background)
{
    const Image& cloud = Picture(GetRValue(background) < 200 ? kCloudOnDark : kCloudOnLight);
    // A cloud 16 high in a row of 24 starts 4 pixels below its top.
    dc.DrawImage(cloud, {cellRight - 26, row.top + (row.Height() - cloud.GetHeight()) / 2});
}

} // namespace AlertGridPainting
