#pragma once
#include "styles/StylePreviewGalleryHelper.h"

// The edition's style gallery helper: the edition fills its galleries as the
// base does.
class StylePreviewGalleryHelperV4ORBIS : public StylePreviewGalleryHelper {
public:
    using StylePreviewGalleryHelper::StylePreviewGalleryHelper;
};
