#pragma once
#include "platform/res/MenuItem.h"
#include "styles/StylePreviewGalleryHelper.h"

#include <functional>
#include <memory>
#include <vector>

#include "platform/kit/InplaceEdit.h"
class StylePreviewGalleryItem;

// The edition's style gallery helper: a right click on a style offers
// "Edytuj" (or "Zmień nazwę"), "Duplikuj" and "Usuń".
class StylePreviewGalleryHelperV4ORBIS : public StylePreviewGalleryHelper {
public:
    static constexpr unsigned kCmdRemove = 33305;
    static constexpr unsigned kCmdDuplicate = 33306;
    static constexpr unsigned kCmdEdit = 33307;
    static constexpr unsigned kCmdRename = 33308;

    // Shows the menu at the cursor and answers the chosen command (0: none).
    using TrackMenu = std::function<unsigned(const std::vector<MenuItem>& menu)>;
    // Tells the user why a typed name was refused.
    using ShowRefusal = std::function<void(const std::wstring& why)>;

    using StylePreviewGalleryHelper::StylePreviewGalleryHelper;
    ~StylePreviewGalleryHelperV4ORBIS() override;

    static void SetTrackMenu(TrackMenu track);
    static void SetShowRefusal(ShowRefusal show);

    bool OnRButtonUp(DynamicGallery& gallery, CPoint point) override;
    // The menu for the item with `id`; empty when it offers none.
    std::vector<MenuItem> BuildMenu(int id) const;
    void RunCommand(DynamicGallery& gallery, unsigned command, int index);
    // The in-place rename's end: the name taken, or refused with the reason.
    bool FinishRename(StylePreviewGalleryItem& item, const std::wstring& name);
    // "name-2", or the next number no style of the kind has.
    std::wstring DuplicateName(const std::wstring& base) const;

private:
    void Edit(DynamicGallery& gallery, int index);
    void Rename(DynamicGallery& gallery, int index);
    void Duplicate(DynamicGallery& gallery, int index);
    void Remove(DynamicGallery& gallery, int index);
    void Refill(DynamicGallery& gallery);

    std::unique_ptr<InplaceEdit> m_renameEdit;
    std::unique_ptr<InplaceEdit> m_retiredEdit;
};
