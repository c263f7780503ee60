/*
 * Registers the commands of a quote table style with the base class, all in the constructor. Two
 * small lambdas build the commands for choices among values and for on/off switches, so that these
 * share the same flags. Text-field commands go to the odd and even sides, each under its own style
 * key.
 */
#include "styles/CmdTargetEditTableStyle.h"

#include "platform/modules/table/StyleTable.h"

CmdTargetEditTableStyle::CmdTargetEditTableStyle(std::shared_ptr<StyleBase> style, Redraw redraw)
    : StyleEditCmdTarget(std::move(style), kIds, Layout::Related, redraw)
{
    AddGridLineCommands(kGridLines, StyleTable::HorizontalGrid, StyleTable::VerticalGrid, StyleTable::GridPen, true,
                        true);
    // Several options may share a parameter and differ in value: 32831, 32832 and 32833 stand for
    // 0, 1 and 2 of ChangeHighlight.
    const auto option = [](int parameter, int value) {
        return ParameterCommand{CommandKind::Option, kOwnKey, parameter, value, true, true, {}};
    };
    const auto toggle = [](int parameter) {
        return ParameterCommand{CommandKind::Toggle, kOwnKey, parameter, 0, false, true, {}};
    };
    // An empty command names no parameter; 33112 below is registered the same way.
    AddCommand(33108, {});
    AddCommand(32831, option(StyleTable::ChangeHighlight, 0));
    AddCommand(32832, option(StyleTable::ChangeHighlight, 1));
    AddCommand(32833, option(StyleTable::ChangeHighlight, 2));
    AddCommand(32930, toggle(StyleTable::Gradient));
    AddCommand(32828, toggle(StyleTable::Animate));
    AddCommand(32781, toggle(StyleTable::BoldChanges));
    // The row highlight colours whole rows only.
    AddCommand(33110, {CommandKind::Colour, kOwnKey, StyleTable::RowHighlight, 0, true, false,
                       [](const StyleBase& edited) { return edited.GetValue(StyleTable::ChangeHighlight) == 0; }});
    // Carries no condition, unlike the row highlight above, whose test holds while ChangeHighlight
    // is 0.
    AddCommand(33111, {CommandKind::Colour, kOwnKey, StyleTable::Cursor, 0, true, false, {}});
    AddCommand(33112, {});
    AddCommand(32834, option(StyleTable::AlternateColouring, 1));
    AddCommand(32835, option(StyleTable::AlternateColouring, 0));
    AddTextFieldSide(kOddSide, StyleTable::OddElements);
    AddTextFieldSide(kEvenSide, StyleTable::EvenElements);
    // The keys must match those given to AddTextFieldSide, since they tie each name to its side.
    SetOwnStyleNames({{StyleTable::OddElements, L"P. nieparzysty"}, {StyleTable::EvenElements, L"P. parzysty"}});
}
