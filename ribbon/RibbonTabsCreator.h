#pragma once

class RibbonsFactory;
class ValmoroRibbonBar;

// Makes the ribbon tabs of one module or feature. It keeps the ribbons
// factory and the ribbon bar it is made with and builds its tabs when the
// ribbons factory asks. Stand-in until the ribbon framework arrives: it
// builds nothing.
class RibbonTabsCreator {
public:
    RibbonTabsCreator(RibbonsFactory* factory, ValmoroRibbonBar* ribbonBar)
        : m_factory(factory), m_ribbonBar(ribbonBar)
    {
    }
    RibbonTabsCreator(const RibbonTabsCreator&) = delete;
    RibbonTabsCreator& operator=(const RibbonTabsCreator&) = delete;
    virtual ~RibbonTabsCreator() = default;

    // False on failure; the ribbon build stops at the first creator that fails.
    virtual bool CreateTabs() { return false; }

    RibbonsFactory* GetRibbonsFactory() const { return m_factory; }
    ValmoroRibbonBar* GetRibbonBar() const { return m_ribbonBar; }

private:
    RibbonsFactory* m_factory;
    ValmoroRibbonBar* m_ribbonBar;
};
