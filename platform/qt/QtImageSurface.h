#pragma once
#include "platform/ui/Image.h"

#include <functional>
#include <memory>
#include <string>

class Graphics;
class Wnd;

// A picture in memory drawn through Graphics, behind a header without Qt:
// frames painted off screen, e.g. to measure them. Text needs the Qt
// application (QtUIHost) to exist.
class QtImageSurface {
public:
    QtImageSurface(int width, int height);
    ~QtImageSurface();
    QtImageSurface(const QtImageSurface&) = delete;
    QtImageSurface& operator=(const QtImageSurface&) = delete;

    // Runs `paint` on the whole picture, between the painter's begin and end.
    void Paint(const std::function<void(Graphics&)>& paint);
    // Paints the window Qt shows, its children included, as the window
    // system would, at the picture's top left; false when Qt does not show it.
    bool PaintWindow(const Wnd& window);
    // The picture scaled smoothly to `width` x `height`.
    Image GetImage(int width, int height) const;
    bool SavePng(const std::wstring& path) const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
