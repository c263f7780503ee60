#pragma once
class RibbonsFactory;
class ValmoroRibbonBar;

// Makes the tabs shown while a style is edited. A type of its own, kept apart
// from the module tab creators by the ribbons factory. Stand-in until the
// ribbon framework arrives.
class RibbonStyleEditTabs {
public:
    RibbonStyleEditTabs(RibbonsFactory* factory, ValmoroRibbonBar* ribbonBar)
        : m_factory(factory), m_ribbonBar(ribbonBar)
    {
    }
    RibbonStyleEditTabs(const RibbonStyleEditTabs&) = delete;
    RibbonStyleEditTabs& operator=(const RibbonStyleEditTabs&) = delete;
    virtual ~RibbonStyleEditTabs() = default;

    RibbonsFactory* GetRibbonsFactory() const { return m_factory; }
    ValmoroRibbonBar* GetRibbonBar() const { return m_ribbonBar; }

private:
    RibbonsFactory* m_factory;
    ValmoroRibbonBar* m_ribbonBar;
};
