#pragma once
#include "platform/core/StyleBase.h"
#include "platform/ui/Msg.h"
#include "ribbon/IDynamicGalleryHelper.h"

#include <deque>
#include <limits>
#include <memory>
#include <string>

// Fills a ribbon gallery with the display styles of one kind, one preview
// picture each: the module's default style as "Domyślny" (item 0), the
// window's own style as "Własny" (item -2), then the named styles of the
// container of the gallery's style type sorted by name, each item carrying
// its style's id. The special entries come from the command target's answer
// to the fill request; a gallery made without a style type lists the kind of
// the answer's default style; one made with a style type lists its kind also
// when no target answers. Picking an item goes on to the target
// (preview, apply, cancel).
class StylePreviewGalleryHelper : public IDynamicGalleryHelper {
public:
    // The notification a gallery sends its command target for the answer.
    static constexpr int kNotifyFillRequest = 0x1111;
    static constexpr int kDefaultItemId = 0;
    static constexpr int kOwnItemId = -2;
    // Matches no item: not the default (0), the own (-2) or a style id (> 0).
    static constexpr int kNoCheckedStyle = std::numeric_limits<int>::min();
    // The widest a row of previews goes, and the tallest the gallery.
    static constexpr int kMaxRowWidth = 480;
    static constexpr int kMaxHeight = 600;

    // A command target's answer to the gallery's fill request; the target
    // keeps it while the gallery reads it.
    struct SpecialStylesInfo {
        std::shared_ptr<StyleBase> defaultStyle;
        std::shared_ptr<StyleBase> ownStyle;
        // The item checked and scrolled to; by default none (no item has
        // this id), so an answer that does not say leaves nothing checked.
        int checkedStyleId = kNoCheckedStyle;
        // The default item may be edited, or duplicated, from the menu.
        bool editDefaultAllowed = false;
        bool duplicateDefaultAllowed = true;
        // The caption over the used own styles, listed in a second section.
        std::wstring usedOwnStylesTitle = L"Używane style własne";
        std::deque<std::shared_ptr<StyleBase>> usedOwnStyles;
        // The active chart panel's background for series styles; -1 none.
        long long backgroundColour = -1;
    };

    // The command target's side of the fill request: keeps `info` in `kept`
    // (the gallery reads it after the notification returns, until the next
    // request) and answers it through `result`.
    static void AnswerFillRequest(SpecialStylesInfo info, std::shared_ptr<SpecialStylesInfo>& kept,
                                  LResult* result);

    // A module tab's style gallery; `noun` names the window kind in the edit
    // title.
    StylePreviewGalleryHelper(StyleType styleType, std::wstring noun)
        : m_styleType(styleType), m_noun(std::move(noun))
    {
    }
    // A gallery of the styles of `styleType`.
    StylePreviewGalleryHelper(StyleType styleType, bool renameMode, bool ownMenuOnly)
        : m_styleType(styleType), m_renameMode(renameMode), m_ownMenuOnly(ownMenuOnly)
    {
    }
    StylePreviewGalleryHelper(const StylePreviewGalleryHelper&) = delete;
    StylePreviewGalleryHelper& operator=(const StylePreviewGalleryHelper&) = delete;

    void FillItems(DynamicGallery& gallery) override;
    void OnItemExecuted(DynamicGallery&, GalleryItem&) override {}
    // Remembers the item under the press (the gallery selected it).
    bool OnRButtonDown(DynamicGallery& gallery, CPoint point) override;
    bool OnRButtonUp(DynamicGallery&, CPoint) override { return true; }

    StyleType GetStyleType() const { return m_styleType; }
    const std::wstring& GetNoun() const { return m_noun; }
    // "Podgląd i edycja stylu <noun>", what "Edytuj" opens the mode with.
    std::wstring GetEditTitle() const;
    bool IsRenameMode() const { return m_renameMode; }
    bool IsOwnMenuOnly() const { return m_ownMenuOnly; }
    int GetRightClickIndex() const { return m_rightClickIndex; }
    // Items before the used own styles.
    int GetGlobalCount() const { return m_globalCount; }

protected:
    // The styles the menu acts on for the default item; empty when the
    // last answer did not allow it.
    const std::shared_ptr<StyleBase>& DefaultStyleForEdit() const { return m_defaultStyleForEdit; }
    const std::shared_ptr<StyleBase>& DefaultStyleForDuplicate() const { return m_defaultStyleForDuplicate; }
    // The gallery sized for its items again (after a duplicate or removal).
    void SizeGallery(DynamicGallery& gallery);
    // The kind of the listed styles: the helper's own, else the answer's.
    StyleType ListedKind(const SpecialStylesInfo* info) const;

private:
    StyleType m_styleType;
    std::wstring m_noun;
    bool m_renameMode = false;
    bool m_ownMenuOnly = false;
    int m_rightClickIndex = -1;
    CSize m_item{1, 1};
    int m_columns = 1;
    int m_globalCount = 0;
    int m_usedOwnCount = 0;
    std::shared_ptr<StyleBase> m_defaultStyleForEdit;
    std::shared_ptr<StyleBase> m_defaultStyleForDuplicate;
};
