#pragma once
#include "ribbon/RibbonTabsCreator.h"

#include <functional>
#include <string>

class RibbonGroup;
class RibbonTab;
class TableConsumer;
class ValmoroTab;

// The quote-table tabs "&Tabela", "&Instrument", "&Kolumna" and "Ko&mórka":
// context tabs (green, "Tabela") of the quote-table consumer, shown while a
// table is active; their groups are built when a tab is first shown. Every
// control's command goes to CmdTargetTable.
class RibbonTablesTabsV4ORBIS : public RibbonTabsCreator {
public:
    static constexpr unsigned kMainTab = 9;
    static constexpr unsigned kAssetTab = 11;
    static constexpr unsigned kColumnTab = 13;
    static constexpr unsigned kCellTab = 14;

    using ConsumerGetter = std::function<TableConsumer*()>;
    RibbonTablesTabsV4ORBIS(RibbonsFactory* factory, ValmoroRibbonBar* ribbonBar, ConsumerGetter consumer = {});

    // False without a quote-table consumer.
    bool CreateTabs() override;

    // The group builders of the four tabs.
    bool AddTableMainTabGroups(RibbonTab& tab);
    bool AddTableAssetTabGroups(RibbonTab& tab);
    bool AddTableColumnTabGroups(RibbonTab& tab);
    bool AddTableCellTabGroups(RibbonTab& tab);

    virtual bool CreateTableDisplayOptions(RibbonTab& tab);
    virtual bool CreateInstrumentDisplayOptions(RibbonTab& tab);
    virtual bool CreateColumnDisplayOptions(RibbonTab& tab);
    virtual bool CreateCellDisplayOptions(RibbonTab& tab);

private:
    // Six colour buttons of a block, with the 16x16 icons from `firstIcon` down.
    bool AddColourBlock(RibbonGroup* group, const unsigned (&ids)[6], int firstIcon, bool beginGroup);
    bool AddFontButtons(RibbonGroup* group, unsigned larger, unsigned smaller, unsigned restore);
    // "Więcej opcji": a popup whose drop-down is its manager's window.
    bool AddMoreOptions(RibbonGroup* group);
    // A drop-down with the items of the menu resource `id`, captioned by the string `captionId`.
    bool AddMenuPopup(RibbonGroup* group, unsigned id, unsigned captionId, int icon, bool beginGroup);
    // With "--extended": the style popup of `noun`'s window part with its
    // gallery; `icon` 0 takes the style-preview icons, `captionId` 0 keeps
    // the command's own caption.
    bool AddStyleButton(RibbonGroup* group, unsigned id, unsigned galleryId, const std::wstring& noun, int icon,
                        unsigned captionId, bool beginGroup);

    ConsumerGetter m_consumer;
};
