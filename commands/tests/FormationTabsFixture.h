#pragma once
#include "commands/FormationCmdTargetsCollection.h"
#include "commands/FormationTab.h"
#include "commands/FormationsRibbonTabsCreator.h"
#include "platform/core/UpdateRibbonContext.h"
#include "commands/tests/ControlNotifySupport.h"
#include "platform/kit/ControlNotify.h"
#include "platform/modules/chart/ChartConsumer.h"
#include "platform/modules/chart/Formation.h"
#include "platform/modules/chart/testing/ActiveChartFixture.h"
#include "platform/ui/CmdUI.h"
#include "ribbon/tests/RibbonTestSupport.h"

#include <functional>

// The mediator that also hands the frame's context updates to the ribbon.
class ContextMediator : public ::testing::NiceMock<MockAppMediator> {
public:
    void UpdateRibbonContext(bool, const ::UpdateRibbonContext&) override
    {
        if (onContext)
            onContext();
    }
    std::function<void()> onContext;
};

// An active chart, the ribbon with the drawing tabs as context tabs of the
// chart module, and the drawing-tool command targets as the frame asks them.
class FormationTabsFixture : public ActiveChartFixture {
protected:
    void SetUp() override
    {
        ActiveChartFixture::SetUp();
        ON_CALL(m_context, GetActiveModuleWnd()).WillByDefault(::testing::Return(m_chart));
        m_context.onContext = [this] { ShowContext(); };
        PluginBase::Init(&m_context);
        SetGlobalRibbonsFactory(m_factory);
        ASSERT_TRUE(m_factory->CreateRibbonBar());
        m_creator = std::make_shared<FormationsRibbonTabsCreator>(m_factory.get(), m_factory->GetRibbonBar());
        ASSERT_TRUE(m_creator->CreateTabs());
    }
    void TearDown() override
    {
        SetGlobalRibbonsFactory({});
        ActiveChartFixture::TearDown();
    }

    // Draws a drawing of the kind on the chart and selects it, as the
    // chart does when the user draws one; the ribbon follows.
    Formation* Select(FormationType type)
    {
        auto formation = Formation::Create(type);
        formation->Points() = {{0.0, 10.0}, {86'400'000.0, 11.5}};
        Formation* raw = formation.get();
        m_chart->GetFormations().Add(std::move(formation), true);
        m_chart->FormationsChanged();
        return raw;
    }
    // The chart module's context tabs again, as the frame asks.
    void ShowContext() { m_factory->UpdateContextTabs(::UpdateRibbonContext(GetChartConsumer(), false)); }
    // The shown drawing tabs.
    std::vector<FormationTab*> ShownFormationTabs() const
    {
        std::vector<FormationTab*> shown;
        for (int i = 0; i < m_factory->GetRibbonBar()->GetTabCount(); ++i)
            if (auto* tab = dynamic_cast<FormationTab*>(m_factory->GetRibbonBar()->GetTab(i)); tab && tab->IsVisible())
                shown.push_back(tab);
        return shown;
    }
    // Selects the shown drawing tab, so that its groups are the ribbon's.
    FormationTab* SelectShownTab()
    {
        const std::vector<FormationTab*> shown = ShownFormationTabs();
        if (shown.size() != 1)
            return nullptr;
        m_factory->GetRibbonBar()->SetCurrentTab(shown.front());
        return shown.front();
    }

    struct Update {
        std::optional<bool> enabled;
        int check = 0;
    };
    Update Updated(unsigned id)
    {
        CmdUI ui(id);
        ui.DoUpdate(m_targets, false);
        return {ui.GetEnabled(), ui.GetCheck().value_or(0)};
    }
    bool Run(unsigned id) { return m_targets.OnCmdMsg(id, CN_COMMAND, nullptr, nullptr); }
    bool Notify(unsigned id, int code, Control* control = nullptr, LResult* result = nullptr)
    {
        return SendControlNotify(m_targets, id, code, control, result);
    }

    ContextMediator m_context;
    FakeRibbonFrame m_frame;
    std::shared_ptr<RibbonsFactory> m_factory = std::make_shared<RibbonsFactory>(&m_frame);
    std::shared_ptr<FormationsRibbonTabsCreator> m_creator;
    FormationCmdTargetsCollection m_targets;
};
