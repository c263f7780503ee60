#pragma once
#include "platform/util/Geometry.h"

class CmdUI;
class DynamicGallery;
class GalleryItem;

// Feeds a dynamic gallery: fills it each time it opens and acts on picks.
class IDynamicGalleryHelper {
public:
    virtual ~IDynamicGalleryHelper() = default;
    // Replaces the gallery's items and sets its size.
    virtual void FillItems(DynamicGallery& gallery) = 0;
    virtual void OnItemExecuted(DynamicGallery& gallery, GalleryItem& item) = 0;
    virtual void OnUpdateCommandUI(DynamicGallery&, CmdUI&) {}
    virtual bool OnRButtonDown(DynamicGallery&, CPoint) { return false; }
    virtual bool OnRButtonUp(DynamicGallery&, CPoint) { return false; }
    // Whether a pick closes the popup; check-box galleries stay open otherwise.
    virtual bool ShouldCloseOnExecute() { return false; }
};
