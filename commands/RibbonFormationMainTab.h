#pragma once

class RibbonTab;
class RibbonsFactory;

// The group routines of the "Formacje" tab, each adding one group with its
// controls to the tab; false when the ribbon refuses the group or one of
// its controls. The tools' commands are CmdTargetFormationMainTab's.
class RibbonFormationMainTab {
public:
    static constexpr unsigned kGannGroup = 271;
    static constexpr unsigned kMiscGroup = 269;
    static constexpr unsigned kFiboGroup = 275;
    static constexpr unsigned kEditGroup = 268;
    static constexpr unsigned kLinesAndSymbolsGroup = 272;
    static constexpr unsigned kDrawGroup = 273;

    explicit RibbonFormationMainTab(RibbonsFactory& factory) : m_factory(factory) {}

    bool CreateGannGroup(RibbonTab& tab);
    // Icons only, laid out as one centred block.
    bool CreateMiscGroup(RibbonTab& tab);
    bool CreateFiboGroup(RibbonTab& tab);
    bool CreateEditGroup(RibbonTab& tab);
    // The lines and the "Symbole" split button with the symbols gallery.
    bool CreateLinesAndSymbolsGroup(RibbonTab& tab);
    // The drawing modes as one radio group.
    bool CreateDrawGroup(RibbonTab& tab);

private:
    RibbonsFactory& m_factory;
};
