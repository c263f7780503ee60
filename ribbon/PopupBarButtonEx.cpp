/*
 * Each image is decoded from the program's resources while the button is constructed, its number
 * giving the path, so 12 reads images/12.png.
 */
#include "ribbon/PopupBarButtonEx.h"

#include "platform/kit/PngDecoder.h"
#include "platform/res/ResourceManager.h"

#include <string>

namespace {

std::shared_ptr<const Image> LoadPng(int pngId)
{
    const std::string name = "images/" + std::to_string(pngId) + ".png";
    return std::make_shared<const Image>(PngDecoder::Decode(ResourceManager::Instance().GetData(name), name));
}

} // namespace

PopupBarButtonEx::PopupBarButtonEx(int normalPngId, int hotPngId) { SetImages(LoadPng(normalPngId), LoadPng(hotPngId)); }

PopupBarButtonEx::PopupBarButtonEx(int normalPngId, int hotPngId, int disabledPngId) : PopupBarButtonEx(normalPngId, hotPngId)
{
    // The delegated constructor has already set the normal and hot images.
    SetDisabledImage(LoadPng(disabledPngId));
}
