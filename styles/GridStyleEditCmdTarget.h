#pragma once
#include "styles/StyleEditCmdTarget.h"

#include <array>
#include <vector>

// The ribbon commands of one text-field side of a grid style: which style
// the side's key relates to, copy-from, font and the six colours (font, on
// a rise, on a fall, background, on a rise, on a fall).
struct GridSideCommands {
    int key = 0;
    unsigned chooser = 0;
    unsigned copyFrom = 0;
    unsigned fontName = 0;
    unsigned fontSize = 0;
    std::array<unsigned, 6> colours{};
    // The name of the side's own style in the copy-from lists.
    const wchar_t* copyName = L"";

    StyleEditCmdTarget::TextFieldSideIds Ids() const
    {
        return {chooser, {fontName, fontSize, colours[0], colours[1], colours[2], colours[3], colours[4], colours[5]},
                copyFrom};
    }
};

// The commands of a grid style's tabs beyond the common ones: grid lines
// (two check boxes and the grid pen 0), the colouring options of one
// parameter, Save to settings, and the text-field sides.
struct GridStyleCommands {
    unsigned horizontal = 0;
    unsigned vertical = 0;
    unsigned penColour = 0;
    unsigned penType = 0;
    unsigned penWidth = 0;
    int horizontalParam = 0;
    int verticalParam = 0;
    // The popup button whose menu holds the colouring options.
    unsigned colouringPopup = 0;
    int colouringParam = 0;
    std::vector<std::pair<unsigned, int>> colouring;
    // 0: the style has no Save to settings.
    unsigned saveToSettings = 0;
    // Whether the check boxes and options commit (else they only redraw),
    // and whether the grid pen's controls show the committed pen (else the
    // edited one).
    bool togglesCommit = true;
    bool penShowsCommitted = true;
    std::vector<GridSideCommands> sides;
};

// The style-edit command target of a grid window style (offers, transaction
// list, transactions monitor): its commands go into the base's command
// table, a side's controls edit the text-field style its key relates to.
class GridStyleEditCmdTarget : public StyleEditCmdTarget {
public:
    // Makes the style of the id the module's setting.
    using SaveToSettings = void (*)(int styleId);
    // Save to settings of a grid module: its consumer takes the style as
    // the module's own.
    template <auto GetConsumer>
    static void SaveToModuleSettings(int styleId)
    {
        if (auto* consumer = GetConsumer())
            consumer->SetModuleStyle(styleId);
    }

    GridStyleEditCmdTarget(std::shared_ptr<StyleBase> style, const StyleEditCommandIds& ids,
                           const GridStyleCommands& commands, SaveToSettings saveToSettings = nullptr,
                           Redraw redraw = StyleEditCmdHelper::RedrawActiveModuleWindow);

    // The answer of the sides' copy-from galleries: the own styles the sides
    // use, named after their side, in key order.
    const StylePreviewGalleryHelper::SpecialStylesInfo* FillCopyFromGallery();

private:
    const GridStyleCommands& m_commands;
};
