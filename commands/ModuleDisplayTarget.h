#pragma once
#include "commands/CmdTargetBase.h"
#include "commands/DisplayOptionRows.h"
#include "commands/DisplayOptions.h"

#include <span>
#include <string>

class IDisplayOptionsModule;

// Base of the grid module targets whose tabs follow the display-options
// pattern: the handler bodies of the style gallery, the colour galleries
// (by their table of ids), the font buttons and "Przywróć", acting on the
// module the subclass gives for each call; their rows come from
// DisplayOptionRows. UI thread only.
class ModuleDisplayTarget : public CmdTargetBase {
public:
    struct Setup {
        unsigned styleGallery;
        const wchar_t* noun;
        std::span<const ColourParam> colours;
        std::span<const DisplayOptions::FontParam> fonts;
    };

    ModuleDisplayTarget(Setup setup, DisplayOptions::ColourDialog colourDialog);

    const DisplayOptions& GetDisplayOptions() const { return m_options; }

protected:
    template <class>
    friend class DisplayOptionRows;
    // The map searched after the shared display-options rows.
    static const MessageMap* BaseMessageMap() { return CmdTargetBase::GetThisMessageMap(); }

    // The module of this call; null when the library gives none.
    virtual IDisplayOptionsModule* Module() = 0;

    void OnStyle();
    void OnUpdateStyleGallery(CmdUI* ui);
    void OnStyleFill(NotifyHeader* header, LResult* result);
    void OnStylePreviewChange(NotifyHeader* header, LResult* result);
    void OnStylePreviewCancel(NotifyHeader* header, LResult* result);
    void OnStylePreviewApply(NotifyHeader* header, LResult* result);
    // Colour galleries by id; false for an id not in the table.
    bool OnColourChange(unsigned id, NotifyHeader* header, LResult* result);
    bool OnColourCancel(unsigned id, NotifyHeader* header, LResult* result);
    bool OnColourApply(unsigned id, NotifyHeader* header, LResult* result);
    bool OnColourQuery(unsigned id, NotifyHeader* header, LResult* result);
    void OnFontLarger();
    void OnFontSmaller();
    void OnFontRestore();
    void OnRestore();
    // The font commands with the value.
    virtual void ChangeFont(int value);

    const Setup m_setup;
    DisplayOptions m_options;
};
