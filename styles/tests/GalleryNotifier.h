#pragma once
// The gallery a style-edit control sends its notifications from, with the
// items a test needs.
#include "platform/kit/ControlGallery.h"
#include "platform/kit/ControlGalleryItems.h"
#include "platform/kit/ControlNotify.h"
#include "platform/kit/KitNotifyCodes.h"
#include "platform/ui/CmdTarget.h"
#include "styles/StylePreviewGalleryHelper.h"
#include "ribbon/StylePreviewGalleryItem.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class GalleryNotifier {
public:
    GalleryNotifier() : GalleryNotifier(std::vector<std::pair<std::wstring, int>>{}) {}
    explicit GalleryNotifier(std::vector<std::pair<std::wstring, int>> items)
    {
        m_gallery.SetItems(std::make_shared<ControlGalleryItems>(1));
        for (const auto& [caption, id] : items)
            m_gallery.GetItems()->AddItem(caption, id);
        m_header.control = &m_gallery;
    }
    // Items of the ids, captioned by their numbers.
    static GalleryNotifier OfIds(std::initializer_list<int> ids)
    {
        std::vector<std::pair<std::wstring, int>> items;
        for (const int id : ids)
            items.emplace_back(std::to_wstring(id), id);
        return GalleryNotifier(std::move(items));
    }
    // The header points into the object.
    GalleryNotifier(const GalleryNotifier&) = delete;
    GalleryNotifier& operator=(const GalleryNotifier&) = delete;

    void AddStyle(const std::wstring& caption, const std::shared_ptr<StyleBase>& style)
    {
        m_gallery.GetItems()->AddItem(std::make_unique<StylePreviewGalleryItem>(nullptr, caption, style));
    }

    // Each reports whether the target took the notification.
    bool Preview(CmdTarget& target, unsigned id, int index) { return Send(target, id, kitNotifyStylePreview, index); }
    bool Apply(CmdTarget& target, unsigned id, int index) { return Send(target, id, kitNotifyExecute, index); }
    // The target's answer to the gallery's fill request.
    LResult Fill(CmdTarget& target, unsigned id)
    {
        Send(target, id, StylePreviewGalleryHelper::kNotifyFillRequest, -1);
        return m_result;
    }
    // The gallery's header with the item at `index` highlighted.
    const NotifyHeader* Highlight(int index)
    {
        m_gallery.SetSelectedItem(index);
        return &m_header;
    }
    // The item at `index` highlighted (-1: none), what the ribbon sends.
    bool Send(CmdTarget& target, unsigned id, int code, int index)
    {
        m_gallery.SetSelectedItem(index);
        m_result = 0;
        NotifyExtra extra{&m_header, &m_result};
        return target.OnCmdMsg(id, NotifyCode(code), &extra, nullptr);
    }
    ControlGallery& Gallery() { return m_gallery; }

private:

    ControlGallery m_gallery;
    ControlNotifyHeader m_header;
    LResult m_result = 0;
};
