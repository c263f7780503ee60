#pragma once
#include "styles/StylePreviewGalleryHelper.h"

// The edition's style gallery helper. Stand-in until the style galleries arrive.
class StylePreviewGalleryHelperV4ORBIS : public StylePreviewGalleryHelper {
public:
    using StylePreviewGalleryHelper::StylePreviewGalleryHelper;
};
