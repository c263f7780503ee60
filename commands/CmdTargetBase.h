#pragma once
#include "platform/ui/CmdTarget.h"

#include "platform/ui/Color.h"
#include "platform/ui/MessageMap.h"

#include <functional>
#include <optional>
#include <span>

class CmdUI;
class ControlGallery;
class GalleryItem;

// Base of every ribbon command target: the notification codes the ribbon
// sends and the handler bodies many rows of many maps share. A target owns
// nothing but its map and a few pointers; UI thread only.
class CmdTargetBase : public CmdTarget {
public:
    // WM_NOTIFY codes of ribbon controls.
    static constexpr int kNotifyExecute = 100;          // edit or combo confirmed, gallery item picked
    static constexpr int kNotifyPreviewCancel = 0x1011; // gallery closed without a pick
    static constexpr int kNotifyPreviewApply = 0x1012;  // gallery item picked
    static constexpr int kNotifyPreviewChange = 0x1013; // hot item changed
    static constexpr int kNotifyStyleFill = 0x1111;     // style gallery asks for its styles
    static constexpr int kNotifyColourQuery = 0x2111;   // colour gallery asks for the current colour

    // Update: enables the control.
    void EnableAlways(CmdUI* ui);
    // Command of a button that only drops down a popup or gallery: handled,
    // so the button stays enabled.
    void DoNothing() {}
    // Update that leaves the control as it is.
    void DoNothingOneArg(CmdUI*) {}
    // Update of the "Powiąż" link buttons: enabled while a quote table is open.
    void EnableWhenTableOpen(CmdUI* ui);

    // Whether the quote-table module has a table open; set once by the
    // program (no query: no table).
    static void SetOpenTableQuery(std::function<bool()> query);

    // A colour gallery's command id and the display parameter it sets.
    struct ColourParam {
        unsigned id;
        int part;
        int param;
    };
    static const ColourParam* FindColourParam(std::span<const ColourParam> table, unsigned id);

    // The gallery that sent a notification; null when the sender is none.
    static const ControlGallery* GalleryOf(const NotifyHeader* header);
    // The hot item of the gallery that sent a notification; null when none.
    static const GalleryItem* HotItemOf(const NotifyHeader* header);
    static const GalleryItem* HotItemOf(const ControlGallery* gallery);
    // The gallery registered under the id in the ribbon; null when none.
    static ControlGallery* FindRibbonGallery(unsigned id);
    // The kit's colour dialog: the chosen colour, nothing when cancelled.
    static std::optional<COLORREF> RunColourDialog(COLORREF current);
};
