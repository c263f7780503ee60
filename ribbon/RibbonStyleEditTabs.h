#pragma once

struct ControlCreateRequest;
class RibbonsFactory;
class ValmoroRibbonBar;

// Makes the tabs shown while a style is edited. A type of its own, kept apart
// from the module tab creators by the ribbons factory.
class RibbonStyleEditTabs {
public:
    RibbonStyleEditTabs(RibbonsFactory* factory, ValmoroRibbonBar* ribbonBar)
        : m_factory(factory), m_ribbonBar(ribbonBar)
    {
    }
    RibbonStyleEditTabs(const RibbonStyleEditTabs&) = delete;
    RibbonStyleEditTabs& operator=(const RibbonStyleEditTabs&) = delete;
    virtual ~RibbonStyleEditTabs() = default;

    // Adds the tabs, registered as style-edit tabs so that they start
    // hidden; false stops the style-edit build.
    virtual bool CreateTabs() = 0;
    virtual bool OnCreateControl(ControlCreateRequest& /*request*/) { return false; }

    RibbonsFactory* GetRibbonsFactory() const { return m_factory; }
    ValmoroRibbonBar* GetRibbonBar() const { return m_ribbonBar; }

private:
    RibbonsFactory* m_factory;
    ValmoroRibbonBar* m_ribbonBar;
};
