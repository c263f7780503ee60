#pragma once
#include "commands/CmdTargetFormationBase.h"
#include "styles/StylePreviewGalleryHelper.h"

#include <memory>

// What every drawing's tab has: the label and extension switches, the
// name, delete and duplicate, the binding and display-option buttons and
// the drawings' style gallery, which previews a hovered style on the
// selected drawing.
class CmdTargetFormationCommon : public CmdTargetFormationBase {
public:
    static constexpr unsigned kLabel = 33482;
    static constexpr unsigned kExtendToEnd = 33483;
    static constexpr unsigned kExtendFan = 33570;
    static constexpr unsigned kExtendToBeginning = 33484;
    static constexpr unsigned kName = 33481;
    static constexpr unsigned kDelete = 33515;
    static constexpr unsigned kDuplicate = 33514;
    static constexpr unsigned kCopy = 33513;
    static constexpr unsigned kBinding = 33683;
    static constexpr unsigned kBaseLineColour = 1351;
    static constexpr unsigned kExtensionColour = 1352;
    static constexpr unsigned kMoreOptions = 1355;
    static constexpr unsigned kStylePopup = 33572;
    static constexpr unsigned kStyleGallery = 33574;
    static constexpr unsigned kFormationGroup = 262;

    CmdTargetFormationCommon();

private:
    void OnNameExecute(NotifyHeader* header, LResult* result);
    void OnUpdateName(CmdUI* ui);
    void OnDelete();
    void OnDuplicate();
    void OnUpdateStyleGallery(CmdUI* ui);
    void OnStyleFill(NotifyHeader* header, LResult* result);
    // The hovered style on the selected drawing; none hovered, its own.
    void OnStylePreviewChange(NotifyHeader* header, LResult* result);
    static void CancelStylePreview();
    void OnStylePreviewApply(NotifyHeader* header, LResult* result);

    // The last answer to the style gallery's fill request, kept while the
    // gallery reads it.
    std::shared_ptr<StylePreviewGalleryHelper::SpecialStylesInfo> m_stylesInfo;

    DECLARE_MESSAGE_MAP()
};
