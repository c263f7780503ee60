#pragma once
#include "platform/core/StyleBase.h"
#include "platform/qt/QtImageSurface.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Image.h"

#include <memory>

// The style previews of a program that shows them through Qt: each style is
// drawn at its source size and scaled down to its preview size. Header only,
// as the shell library does not link the Qt platform; the program and its
// offscreen tests install it.
class QtStylePreviewRenderer {
public:
    static std::shared_ptr<Image> Render(const StyleBase& style)
    {
        const CSize source = style.PreviewSourceSize();
        const CSize size = style.PreviewSize();
        QtImageSurface surface(source.cx, source.cy);
        surface.Paint([&style](Graphics& graphics) { style.PaintPreview(graphics); });
        return std::make_shared<Image>(surface.GetImage(size.cx, size.cy));
    }
};
