#pragma once

struct ControlCreateRequest;
class RibbonsFactory;
class ValmoroRibbonBar;

// Makes the ribbon tabs of one module or feature. It keeps the ribbons
// factory and the ribbon bar it is made with and builds its tabs when the
// ribbons factory asks.
class RibbonTabsCreator {
public:
    RibbonTabsCreator(RibbonsFactory* factory, ValmoroRibbonBar* ribbonBar)
        : m_factory(factory), m_ribbonBar(ribbonBar)
    {
    }
    RibbonTabsCreator(const RibbonTabsCreator&) = delete;
    RibbonTabsCreator& operator=(const RibbonTabsCreator&) = delete;
    virtual ~RibbonTabsCreator() = default;

    // Adds the creator's tabs; false stops the whole ribbon build.
    virtual bool CreateTabs() { return false; }
    // Puts its own control into the request when it knows the command.
    virtual bool OnCreateControl(ControlCreateRequest& /*request*/) { return false; }

    RibbonsFactory* GetRibbonsFactory() const { return m_factory; }
    ValmoroRibbonBar* GetRibbonBar() const { return m_ribbonBar; }

private:
    RibbonsFactory* m_factory;
    ValmoroRibbonBar* m_ribbonBar;
};
