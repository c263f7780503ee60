#pragma once
#include "ribbon/RibbonTabsCreator.h"

class AppFilesGeneratorConsumer;
class RibbonTab;

// Makes the files generator's context tab "Pliki tekstowe" (green) when the
// generator's module library offers its consumer; without it the ribbon
// build fails here.
class RibbonFilesGeneratorTabs : public RibbonTabsCreator {
public:
    static constexpr unsigned kTabId = 292;
    static constexpr unsigned kWindowGroupId = 293;
    static constexpr unsigned kInstrumentsGroupId = 294;
    static constexpr unsigned kOperationsGroupId = 295;
    static constexpr unsigned kLockColumnsId = 296;
    static constexpr unsigned kInsertId = 298;
    static constexpr unsigned kInsertCaptionId = 299;
    static constexpr unsigned kRemoveId = 300;
    static constexpr unsigned kManageId = 301;
    static constexpr unsigned kHistoryId = 302;
    static constexpr unsigned kOpenFolderId = 311;

    // `generator` null: the module library's consumer.
    RibbonFilesGeneratorTabs(RibbonsFactory* factory, ValmoroRibbonBar* ribbonBar,
                             AppFilesGeneratorConsumer* generator = nullptr);

    bool CreateTabs() override;
    bool CreateMainTabGroups(RibbonTab* tab);

private:
    AppFilesGeneratorConsumer* m_generator;
};
