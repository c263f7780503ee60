#pragma once
#include "platform/kit/CommandBars.h"
#include "platform/kit/RibbonTab.h"
#include "platform/kit/RibbonTabGroup.h"
#include "platform/ui/UILoop.h"
#include "platform/ui/WindowStyles.h"
#include "ribbon/IRibbonFrame.h"
#include "ribbon/RibbonsFactory.h"
#include "ribbon/ValmoroRibbonBar.h"
#include "styles/IStyleEditFrame.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// The main frame as the style-edit tab creators see it, with a real window.
template <class Window = Wnd>
class StyleEditTestFrameOf : public IRibbonFrame {
public:
    StyleEditTestFrameOf() { window.Create(L"", WS_VISIBLE, {0, 0, 1000, 700}); }
    CommandBars* GetCommandBars() override { return &bars; }
    IRibbonEditionFactory* GetEditionFactory() override { return nullptr; }
    bool IsExtendedMode() const override { return extended; }

    UILoop loop{UILoop::TimeSource::Manual};
    Window window;
    CommandBars bars{&window};
    bool extended = false;
};
using StyleEditTestFrame = StyleEditTestFrameOf<>;

// The style-edit frame without a frame: every service does nothing; a
// test says which module window is active.
class StyleEditTestModeFrame : public IStyleEditFrame {
public:
    Wnd* GetEditedPanelView() const override { return nullptr; }
    RibbonsFactory* GetStyleEditRibbons() const override { return nullptr; }
    void SetPanelTabsLock(bool) override {}
    void SetReducedSystemMenu() override {}
    void RestoreSystemMenu() override {}
    void RefreshCaptions() override {}
    void InvalidateFrame() override {}
    void UpdateRibbonContextWithoutModule() override {}
    void RefreshModuleWindows() override {}
};

// The group of that id on the tab of that id, or null.
inline const RibbonTabGroup* FindTabGroup(const RibbonsFactory& factory, unsigned tabId, unsigned groupId)
{
    const RibbonTab* tab = factory.FindTab(tabId);
    for (int i = 0; tab && i < tab->GetGroupCount(); ++i)
        if (tab->GetGroup(i)->GetID() == groupId)
            return tab->GetGroup(i);
    return nullptr;
}

// A ribbon bar made by the process-wide factory, with and without
// "--extended" (the test's parameter).
class StyleEditRibbonTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        frame.extended = GetParam();
        SetGlobalRibbonsFactory(factory);
        ASSERT_TRUE(factory->CreateRibbonBar());
    }
    void TearDown() override { SetGlobalRibbonsFactory({}); }

    // The ids of the group's controls, spacer labels left out.
    static std::vector<unsigned> ControlIds(const RibbonTabGroup& group)
    {
        std::vector<unsigned> ids;
        for (int i = 0; i < group.GetControls().GetCount(); ++i)
            if (group.GetControls().GetAt(i)->GetType() != ControlType::Label)
                ids.push_back(group.GetControls().GetAt(i)->GetID());
        return ids;
    }
    const RibbonTabGroup* Group(unsigned tabId, unsigned groupId) const
    {
        return FindTabGroup(*factory, tabId, groupId);
    }

    StyleEditTestFrame frame;
    std::shared_ptr<RibbonsFactory> factory = std::make_shared<RibbonsFactory>(&frame);
};
