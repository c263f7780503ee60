#pragma once
#include "platform/core/ERibbonTabLevel.h"

#include <deque>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

class CommandBars;
class ApplicationThemes;
class ControlComboBox;
class ControlGallery;
class ControlGalleryItems;
class ControlPopup;
class IDynamicGalleryHelper;
class RibbonTabGroup;
struct ControlCreateRequest;
class IGenericModule;
class IRibbonFrame;
class RibbonStyleEditTabs;
class RibbonToolTipsManagement;
class RibbonTab;
class RibbonTabsCreator;
class UpdateRibbonContext;
class ValmoroRibbonBar;
class ValmoroTab;

// Builds and owns the main window's ribbon: the bar with its fixed buttons
// and icons, the tab creators in their fixed order, and the registries of
// tabs and galleries that context switching and the helpers use. The kit's
// controls own the tabs and galleries; the factory owns its creators.
// UI thread only.
class RibbonsFactory {
public:
    static constexpr unsigned SystemButtonId = 33;
    static constexpr unsigned ExpandRibbonId = 33634;
    static constexpr unsigned MinimizeRibbonId = 33633;
    static constexpr unsigned BarFlags = 0x1700;

    explicit RibbonsFactory(IRibbonFrame* frame);
    RibbonsFactory(const RibbonsFactory&) = delete;
    RibbonsFactory& operator=(const RibbonsFactory&) = delete;
    virtual ~RibbonsFactory();

    // The ribbon bar, the default icons, then every creator's tabs in order;
    // false at the first step or creator that fails.
    bool CreateTabs();
    bool CreateRibbonBar();
    void SetDefaultIcons();
    // Builds the style-edit tabs once, whatever the outcome.
    bool CreateStyleEditTabs();

    void RegisterModuleTab(unsigned stringId, IGenericModule* module, RibbonTab* tab);
    void RegisterStyleEditTab(ValmoroTab* tab);
    void RegisterMainTab(ValmoroTab* tab) { m_mainTabs.push_back(tab); }
    // Builds the groups of the main tabs not built yet (a main tab other
    // than the first is built when first selected); true when it built one.
    bool CreateRemainingMainTabs() const;
    void RegisterGallery(unsigned commandId, ControlGallery* gallery);

    // Context switching.
    void UpdateContextTabs(const UpdateRibbonContext& request);
    bool SelectModuleTabOfLevel(IGenericModule* module, ERibbonTabLevel level);
    void HideAllModuleTabs();
    void SetModuleContextCaption(IGenericModule* module, const std::wstring& caption);
    // `marked`: the tabs the style-edit mode handler chose for the style.
    void ShowStyleEditTabs(bool entering, const std::set<RibbonTab*>& marked);
    bool OnCreateControl(ControlCreateRequest* request);

    // Icons: the first icon of each strip (0 = none for the large one), or
    // icon i of the strip for command i.
    void SetControlIcons(unsigned commandId, int smallPngId, int largePngId);
    void SetStripIcons(int pngId, std::span<const unsigned> commandIds, bool large);

    // Galleries in popups: size 128 x 145 with labels and scroll bar, items
    // kept by the command bars under the id, registered under the id. A null
    // gallery is a new ControlGalleryEx; a null popup does nothing.
    void AddGalleryToPopup(std::unique_ptr<ControlGallery> gallery, ControlPopup* popup, unsigned commandId);
    void AddDynamicGalleryToPopup(ControlPopup* popup, unsigned commandId,
                                  std::shared_ptr<IDynamicGalleryHelper> helper);

    // The application-theme gallery: two columns of theme previews, at most
    // two and a quarter rows in view.
    void AddMainStylesGallery(ControlPopup* popup, const ApplicationThemes& themes);

    // The colour gallery in the popup, registered under the id; with
    // `withDefault` a default entry heads it, captioned `defaultCaption`
    // ("Domyślny" when empty). A null popup does nothing.
    void AddColorGallery(const std::wstring& defaultCaption, ControlPopup* popup, unsigned commandId,
                         bool withDefault);
    // A colour button of the group dropping down the colour gallery; null
    // without a group. The default button serves the chart line colour.
    ControlPopup* AddColorButton(RibbonTabGroup* group, unsigned commandId);
    ControlPopup* AddDefaultColorButton(RibbonTabGroup* group);
    ControlPopup* AddColorButtonWithDefault(const std::wstring& defaultCaption, RibbonTabGroup* group,
                                           unsigned commandId);

    // Combo boxes whose drop-down is a gallery of their choices; null when
    // there is no group.
    // Followed in the group by a narrow spacer label.
    ControlComboBox* AddFontNameCombo(RibbonTabGroup* group, unsigned commandId);
    ControlComboBox* AddFontSizeCombo(RibbonTabGroup* group, unsigned commandId);
    ControlComboBox* AddElementWidthCombo(RibbonTabGroup* group);
    ControlComboBox* AddLineTypeCombo(RibbonTabGroup* group, unsigned commandId, bool narrow);
    ControlComboBox* AddLineWidthCombo(RibbonTabGroup* group, unsigned commandId);

    IRibbonFrame* GetFrame() const { return m_pFrame; }
    ValmoroRibbonBar* GetRibbonBar() const { return m_pRibbonBar; }
    // The ribbon's HTML tooltips; null before the ribbon bar is made.
    RibbonToolTipsManagement* GetRibbonToolTipsManagement() const { return m_toolTips.get(); }
    CommandBars* GetCommandBars() const;
    const std::deque<ValmoroTab*>& GetMainTabs() const { return m_mainTabs; }
    const std::deque<ValmoroTab*>& GetStyleEditTabs() const { return m_styleEditTabs; }
    RibbonTab* FindTab(unsigned stringId) const;
    const std::list<RibbonTab*>* FindModuleTabs(IGenericModule* module) const;
    // The first gallery made for the command, or null. Main tabs not built
    // yet are built when no gallery is found.
    ControlGallery* FindGallery(unsigned commandId) const;
    // Every gallery made for the command (one per tab that shows it), the
    // main tabs built first.
    std::vector<ControlGallery*> FindGalleries(unsigned commandId) const;
    const std::list<std::shared_ptr<RibbonTabsCreator>>& GetCreators() const { return m_creators; }
    const std::list<std::shared_ptr<RibbonStyleEditTabs>>& GetStyleEditCreators() const
    {
        return m_styleEditCreators;
    }

protected:
    // The four creators the factory makes itself.
    virtual std::shared_ptr<RibbonTabsCreator> CreateAlertsTabsCreator();
    virtual std::shared_ptr<RibbonTabsCreator> CreateFilesGeneratorTabsCreator();
    virtual std::shared_ptr<RibbonTabsCreator> CreateFormationsTabsCreator();
    virtual std::shared_ptr<RibbonTabsCreator> CreateOFLTabsCreator();

private:
    void MakeCreators();
    void AddSkinMenu();
    ValmoroTab* GetCurrentTab() const;
    void SelectFirstMainTab();
    void ShowModuleTabs(const UpdateRibbonContext& request);
    void SelectByRememberedLevel(ValmoroTab* current, const UpdateRibbonContext& request);
    // A new item collection under the id, kept by the command bars.
    std::shared_ptr<ControlGalleryItems> CreateItems(unsigned commandId);
    // Adds the combo to the group with a drop-down gallery under the id;
    // null when the combo was not added.
    ControlComboBox* AddComboWithGallery(RibbonTabGroup* group, std::unique_ptr<ControlComboBox> combo,
                                         unsigned commandId, int width);
    ControlComboBox* AddNumberCombo(RibbonTabGroup* group, std::unique_ptr<ControlComboBox> combo,
                                    unsigned commandId, int width, std::span<const int> numbers);
    // A button popup with the colour gallery under its id and the flags.
    ControlPopup* AddColorButtonControl(RibbonTabGroup* group, unsigned commandId, const std::wstring& defaultCaption,
                                        bool withDefault, unsigned flags);
    // A drop-down list of numbers, its gallery neither resizable nor scrolled.
    ControlComboBox* AddListCombo(RibbonTabGroup* group, std::unique_ptr<ControlComboBox> combo,
                                  unsigned commandId, int width, std::span<const int> numbers);

    IRibbonFrame* m_pFrame;
    ValmoroRibbonBar* m_pRibbonBar = nullptr;
    std::shared_ptr<RibbonToolTipsManagement> m_toolTips;
    std::map<unsigned, RibbonTab*> m_mapTabsById;
    std::deque<ValmoroTab*> m_mainTabs;
    std::deque<ValmoroTab*> m_styleEditTabs;
    std::map<IGenericModule*, std::list<RibbonTab*>> m_mapModuleTabs;
    std::map<unsigned, std::set<ControlGallery*>> m_mapGalleries;
    std::list<std::shared_ptr<RibbonTabsCreator>> m_creators;
    std::list<std::shared_ptr<RibbonStyleEditTabs>> m_styleEditCreators;
};

// The process-wide factory that the ribbon helpers reach: set once by the
// main frame right after it made the factory.
std::shared_ptr<RibbonsFactory>& SetGlobalRibbonsFactory(const std::weak_ptr<RibbonsFactory>& factory);
RibbonsFactory* GetGlobalRibbonsFactory();
