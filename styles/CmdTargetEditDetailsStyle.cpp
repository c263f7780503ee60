/*
 * Registers the commands of a details style with the base class, all in the constructor. Grid-line
 * and colouring commands work on the style itself, while the two text-field sides are registered
 * under the OddElements and EvenElements keys. Saving runs later, through a callback that looks up
 * the details consumer at that moment.
 */
#include "styles/CmdTargetEditDetailsStyle.h"

#include "platform/core/GeneralSettingsGroupManagerBase.h"
#include "platform/modules/details/DetailsCons.h"
#include "platform/modules/details/StyleDetails.h"

CmdTargetEditDetailsStyle::CmdTargetEditDetailsStyle(std::shared_ptr<StyleBase> style, Redraw redraw)
    : StyleEditCmdTarget(std::move(style), kIds, Layout::Related, redraw)
{
    AddGridLineCommands(kGridLines, StyleDetails::HorizontalGrid, StyleDetails::VerticalGrid, GridStyle::GridPen,
                        false, false);
    AddCommand(33150, {});
    // Both options share the Colouring parameter, 33150's two neighbours carrying 1 and 0 as their
    // values.
    AddCommand(32951, {CommandKind::Option, kOwnKey, StyleDetails::Colouring, 1, false, true, {}});
    AddCommand(32952, {CommandKind::Option, kOwnKey, StyleDetails::Colouring, 0, false, true, {}});
    AddCommand(kSaveToSettings, {CommandKind::SaveToSettings, kOwnKey, 0, 0, false, false, {}});
    SetSaveToSettings([](int styleId) {
        DetailsCons* consumer = GetDetailsConsumer();
        // Without a consumer or a settings manager the save does nothing; otherwise setting 0
        // receives the style's id.
        if (const auto settings = consumer ? consumer->GeneralSettingsGroupManager() : nullptr)
            settings->SetSetting(0, styleId);
    });
    AddTextFieldSide(kOddSide, StyleDetails::OddElements);
    AddTextFieldSide(kEvenSide, StyleDetails::EvenElements);
    SetOwnStyleNames({{StyleDetails::OddElements, L"nieparzysty"}, {StyleDetails::EvenElements, L"parzysty"}});
}
