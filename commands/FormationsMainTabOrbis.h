#pragma once
#include "ribbon/FormationsMainTab.h"

class RibbonsFactory;

// "Formacje" with what the drawing tools offer so far: the "Symbole" split
// button (33539) whose drop-down is the symbols gallery (33613) of the chart
// library's symbols. The other tool groups come with the drawing tools.
class FormationsMainTabOrbis : public FormationsMainTab {
public:
    static constexpr unsigned kLinesAndSymbolsGroup = 272;
    static constexpr unsigned kSymbols = 33539;
    static constexpr unsigned kSymbolsGallery = 33613;

    FormationsMainTabOrbis(RibbonTabsCreator* creator, RibbonsFactory& factory)
        : FormationsMainTab(creator), m_factory(factory)
    {
    }

protected:
    bool CreateGroups() override;

private:
    RibbonsFactory& m_factory;
};
