#pragma once
#include "platform/kit/GalleryItem.h"

class Wnd;

// A panel in the move-to-panel gallery: its caption and its view window.
class MoveWindowToPanelGalleryItem : public GalleryItem {
public:
    MoveWindowToPanelGalleryItem(const std::wstring& caption, Wnd* view) : m_view(view) { SetCaption(caption); }

    Wnd* GetView() const { return m_view; }

private:
    Wnd* m_view;
};
