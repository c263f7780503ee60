#pragma once
#include "ribbon/ValmoroTab.h"

class RibbonsFactory;

// "Formacje", the permanent tab of the drawing tools: Gann, Różne,
// Fibonacci, Edycja, Linie i symbole and Rysuj.
class FormationsMainTab : public ValmoroTab {
public:
    static constexpr unsigned kTabId = 266;

    FormationsMainTab(RibbonTabsCreator* creator, RibbonsFactory& factory)
        : ValmoroTab(ertlMain, creator), m_factory(factory)
    {
    }

protected:
    bool CreateGroups() override;

private:
    RibbonsFactory& m_factory;
};
