/*
 * Turns a table of ribbon command ids into entries of the base's command table, and fetches a
 * copy-from gallery's special styles by sending a notification through the command route. The
 * constructor does all the registering. Only a reference to the commands table is kept, and
 * FillCopyFromGallery reads it later, so the table must outlive the target.
 */
#include "styles/GridStyleEditCmdTarget.h"

#include "platform/modules/grids/GridStyle.h"

#include <map>
#include <string>

GridStyleEditCmdTarget::GridStyleEditCmdTarget(std::shared_ptr<StyleBase> style, const StyleEditCommandIds& ids,
                                               const GridStyleCommands& commands, SaveToSettings saveToSettings,
                                               Redraw redraw)
    : StyleEditCmdTarget(std::move(style), ids, Layout::Related, redraw), m_commands(commands)
{
    const GridStyleCommands& c = commands;
    // The last flag goes in negated: the default penShowsCommitted = true arrives as false.
    AddGridLineCommands({c.horizontal, c.vertical, c.penColour, c.penType, c.penWidth}, c.horizontalParam,
                        c.verticalParam, GridStyle::GridPen, c.togglesCommit, !c.penShowsCommitted);
    AddCommand(c.colouringPopup, {});
    for (const auto& [id, value] : c.colouring)
        AddCommand(id, {CommandKind::Option, kOwnKey, c.colouringParam, value, c.togglesCommit, true, {}});
    if (c.saveToSettings != 0) {
        ParameterCommand save;
        save.kind = CommandKind::SaveToSettings;
        AddCommand(c.saveToSettings, save);
        if (saveToSettings)
            SetSaveToSettings(saveToSettings);
    }
    // Keyed by side, so if two sides had the same key the later copyName would win.
    std::map<int, std::wstring> names;
    for (const GridSideCommands& side : c.sides) {
        AddTextFieldSide(side.Ids(), side.key);
        names[side.key] = side.copyName;
    }
    SetOwnStyleNames(std::move(names));
}

const StylePreviewGalleryHelper::SpecialStylesInfo* GridStyleEditCmdTarget::FillCopyFromGallery()
{
    if (m_commands.sides.empty())
        return nullptr;
    // The extra holds this variable's address, so a handler's answer lands here during OnCmdMsg.
    // Unanswered, it stays 0 and the caller gets null.
    LResult result = 0;
    NotifyExtra extra{nullptr, &result};
    OnCmdMsg(m_commands.sides.front().copyFrom, NotifyCode(StylePreviewGalleryHelper::kNotifyFillRequest), &extra,
             nullptr);
    return reinterpret_cast<const StylePreviewGalleryHelper::SpecialStylesInfo*>(result);
}
