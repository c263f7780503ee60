#pragma once
#include "platform/core/StyleBase.h"
#include "platform/ui/Msg.h"
#include "ribbon/IDynamicGalleryHelper.h"

#include <memory>
#include <string>

class StyleBase;

// Fills a ribbon gallery with the display styles of one kind, one preview
// picture each: the module's default style as "Domyślny" (item 0), the
// window's own style as "Własny" (item -2), then the named styles of the
// container of the gallery's style type sorted by name, each item carrying
// its style's id. The special entries come from the command target's answer
// to the fill request; without an answer the gallery stays empty. Picking an item goes
// on to the target (preview, apply, cancel).
class StylePreviewGalleryHelper : public IDynamicGalleryHelper {
public:
    // The notification a gallery sends its command target for the answer.
    static constexpr int kNotifyFillRequest = 0x1111;
    static constexpr int kDefaultItemId = 0;
    static constexpr int kOwnItemId = -2;
    // The widest a row of previews goes, and the tallest the gallery.
    static constexpr int kMaxRowWidth = 480;
    static constexpr int kMaxHeight = 600;

    // A command target's answer to the gallery's fill request; the target
    // keeps it while the gallery reads it.
    struct SpecialStylesInfo {
        std::shared_ptr<StyleBase> defaultStyle;
        std::shared_ptr<StyleBase> ownStyle;
        int selectedStyleId = 0;
        // The default item may be edited from the gallery's menu.
        bool defaultEditable = false;
        // The active chart panel's background for series styles; -1 none.
        long long backgroundColour = -1;
    };

    // The command target's side of the fill request: keeps `info` in `kept`
    // (the gallery reads it after the notification returns, until the next
    // request) and answers it through `result`.
    static void AnswerFillRequest(SpecialStylesInfo info, std::shared_ptr<SpecialStylesInfo>& kept,
                                  LResult* result);

    // A module tab's style gallery; `noun` names the window kind in the edit title.
    StylePreviewGalleryHelper(StyleType styleType, std::wstring noun)
        : m_styleType(styleType), m_noun(std::move(noun))
    {
    }
    StylePreviewGalleryHelper(StyleType styleType, bool renameMode, bool ownMenuOnly)
        : m_styleType(styleType), m_renameMode(renameMode), m_ownMenuOnly(ownMenuOnly)
    {
    }
    StylePreviewGalleryHelper(const StylePreviewGalleryHelper&) = delete;
    StylePreviewGalleryHelper& operator=(const StylePreviewGalleryHelper&) = delete;

    void FillItems(DynamicGallery& gallery) override;
    void OnItemExecuted(DynamicGallery&, GalleryItem&) override {}

    StyleType GetStyleType() const { return m_styleType; }
    const std::wstring& GetNoun() const { return m_noun; }
    bool IsRenameMode() const { return m_renameMode; }
    bool IsOwnMenuOnly() const { return m_ownMenuOnly; }

private:
    StyleType m_styleType;
    std::wstring m_noun;
    bool m_renameMode = false;
    bool m_ownMenuOnly = false;
};
