#pragma once
#include "app/Valmoro4OrbisFactory.h"
#include "platform/kit/CommandBars.h"
#include "platform/ui/UILoop.h"
#include "ribbon/IRibbonFrame.h"
#include "ribbon/RibbonTabsCreator.h"
#include "ribbon/RibbonsFactory.h"
#include "ribbon/ValmoroRibbonBar.h"
#include "ribbon/ValmoroTab.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// A tab that counts its group builds and answers as told.
class CountingTab : public ValmoroTab {
public:
    CountingTab(ERibbonTabLevel level, bool buildResult = true) : ValmoroTab(level, nullptr), result(buildResult) {}
    bool IsAvailable() override { return available; }

    int builds = 0;
    bool result;
    bool available = true;

protected:
    bool CreateGroups() override
    {
        ++builds;
        return result;
    }
};

// The main frame as the ribbons factory sees it, with a real window.
class FakeRibbonFrame : public IRibbonFrame {
public:
    FakeRibbonFrame() { window.Create(L"", WS_VISIBLE, {0, 0, 1000, 700}); }
    CommandBars* GetCommandBars() override { return &bars; }
    Valmoro4FactoryBase* GetEditionFactory() override { return edition; }
    bool IsExtendedMode() const override { return extended; }

    UILoop loop{UILoop::TimeSource::Manual};
    Wnd window;
    CommandBars bars{&window};
    Valmoro4FactoryBase* edition = nullptr;
    bool extended = false;
};

// A creator that writes its name into a shared log and answers as told.
class RecordingCreator : public RibbonTabsCreator {
public:
    RecordingCreator(std::wstring name, std::vector<std::wstring>* log, bool result)
        : RibbonTabsCreator(nullptr, nullptr), m_name(std::move(name)), m_log(log), m_result(result)
    {
    }
    bool CreateTabs() override
    {
        m_log->push_back(m_name);
        return m_result;
    }

private:
    std::wstring m_name;
    std::vector<std::wstring>* m_log;
    bool m_result;
};

// A factory with its ribbon bar and one main tab, published as the
// process-wide factory for the helpers.
struct RibbonFactoryFixture : testing::Test {
    FakeRibbonFrame frame;
    std::shared_ptr<RibbonsFactory> factory = std::make_shared<RibbonsFactory>(&frame);
    RibbonTab* tab = nullptr;

    void SetUp() override
    {
        SetGlobalRibbonsFactory(factory);
        ASSERT_TRUE(factory->CreateRibbonBar());
        tab = factory->GetRibbonBar()->AddTab(109, std::make_unique<CountingTab>(ertlMain));
    }
    void TearDown() override { SetGlobalRibbonsFactory({}); }
};
