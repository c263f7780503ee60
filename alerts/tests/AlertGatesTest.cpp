#include "alerts/tests/AlertsTestSupport.h"

#include "alerts/AlertsChangeRequest.h"
#include "alerts/AlertsListManager.h"
#include "platform/core/AlertExprArgList.h"
#include "platform/core/AlertExprArgValue.h"

#include <cmath>
#include <limits>
#include <random>
#include <sstream>

namespace {

// The worker's walk passes values by alerts that a run would leave as they
// were. Whatever comes (values, edits, switches, vanished arguments, a
// registry cleared, a source's id changed), the alerts must fire and end up exactly as when every
// value runs every linked alert's rules in full.
class AlertGatesTest : public AlertsTest {
protected:
    static constexpr unsigned kArguments = 3;

    enum class Kind { Value, Toggle, Edit, Add, Remove, Vanish, List, ClearRegistry, SourceChange };
    struct Step {
        Kind kind;
        unsigned argument;   // Value, Vanish, List (and the second one of List)
        unsigned other;
        double value;
        bool sameTime;       // Value: the time of the value before
        int alert;           // an index into the alerts in id order
        std::uint32_t draw;  // the shape of an added or edited alert, or the switch
    };

    // Mostly quiet values, below the limits (10 to 12); one in `spikeEvery`
    // at or beyond them, or not a number.
    static double Value(std::uint32_t draw, std::uint32_t spikeEvery)
    {
        static const double spikes[] = {10.0, 11.0, 12.0, 20.0, -5.0, std::numeric_limits<double>::quiet_NaN()};
        return draw % spikeEvery == 0 ? spikes[draw / spikeEvery % std::size(spikes)]
                                      : static_cast<double>(draw / spikeEvery % 4);
    }

    static std::vector<Step> Steps(unsigned seed, int count, std::uint32_t spikeEvery)
    {
        std::mt19937 random(seed);
        std::vector<Step> steps;
        for (int i = 0; i < count; ++i) {
            const auto pick = random() % 1000;
            Step step{Kind::Value, static_cast<unsigned>(random() % kArguments),
                      static_cast<unsigned>(random() % kArguments),
                      Value(static_cast<std::uint32_t>(random()), spikeEvery),
                      random() % 4 == 0, static_cast<int>(random() % 8), static_cast<std::uint32_t>(random())};
            static const std::pair<unsigned, Kind> changes[] = {
                {15, Kind::Toggle}, {10, Kind::Edit}, {20, Kind::Add}, {15, Kind::Remove},
                {5, Kind::List},    {3, Kind::Vanish}, {2, Kind::ClearRegistry}, {5, Kind::SourceChange}};
            unsigned from = 0;
            for (const auto& [share, kind] : changes) {
                if (pick >= from && pick < from + share)
                    step.kind = kind;
                from += share;
            }
            steps.push_back(step);
        }
        return steps;
    }

    // A shape drawn from `draw`: mostly one side of one comparison of an
    // argument with a constant, the argument on either side, any operator;
    // now and then both sides, a second expression, two arguments compared,
    // "all", switches set, or another associated argument.
    void Shape(BLAlert& alert, std::uint32_t draw)
    {
        std::mt19937 random(draw);
        const auto chance = [&](unsigned percent) { return random() % 100 < percent; };
        const bool sell = chance(50);
        for (BLDirectAlert* side : {&alert.GetSellSide(), &alert.GetBuySide()}) {
            while (side->GetExpressionsCount() > 0)
                side->RemoveExpression(0);
            const bool main = (side == &alert.GetSellSide()) == sell;
            side->SetEnabled(main || chance(8));
            side->SetLogicOperator(chance(20) ? BLDirectAlert::All : BLDirectAlert::Any);
            const std::size_t count = main ? (chance(8) ? 2 : 1) : (chance(30) ? 1 : 0);
            for (std::size_t i = 0; i < count; ++i) {
                SimpleExpr& e = side->AddExpression(i);
                const bool argumentLeft = chance(70);
                const auto argument = Arg(random() % kArguments + 1);
                e.SetOperandArg(argument, argumentLeft ? SimpleExpr::Left : SimpleExpr::Right);
                const auto constant = argumentLeft ? SimpleExpr::Right : SimpleExpr::Left;
                if (chance(5)) {
                    e.SetOperandArg(Arg(random() % kArguments + 1), constant);
                } else {
                    e.GetConstant(constant).Set(static_cast<double>(10 + random() % 3), 0);
                    e.GetConstant(constant).SetConstant(true);
                }
                // Mostly "greater", as most alerts watch a rise.
                e.SetCompareOperator(chance(50) ? unsigned{SimpleExpr::Greater} : static_cast<unsigned>(random() % 6));
            }
        }
        AlertProps& props = alert.GetProps();
        props.OnlyOnce = chance(20);
        props.Synchronous = chance(30);
        if (chance(20))
            alert.SetAssociatedArg(Arg(random() % kArguments + 1));
    }

    int AlertAt(int index)
    {
        const std::vector<int> ids = module->GetAlertsList().GetAlertIds();
        return ids.empty() ? -1 : ids[static_cast<std::size_t>(index) % ids.size()];
    }

    void Add(std::uint32_t draw)
    {
        auto alert = std::make_shared<BLAlert>();
        alert->GetProps().Name = L"A" + std::to_wstring(m_added++);
        Shape(*alert, draw);
        module->StoreAlert(alert);
    }

    // Each alert's switches, sides, results and flags, and the firings so far.
    std::wstring State()
    {
        std::wostringstream out;
        const AlertsListManager& list = module->GetAlertsList();
        AlertsListManager::CConstIterator it(list);
        for (it.First(); it.IsNotEnd(); it.Next()) {
            const BLAlert& alert = *it.Value();
            out << alert.GetId() << L":" << alert.GetProps().LastGenerated << alert.IsActive()
                << alert.IsExecuteAllowed() << alert.GetProps().OnlyOnce << alert.GetProps().Synchronous << L"/"
                << alert.GetSeenUpdatesCount();
            for (const BLDirectAlert* side : {&alert.GetSellSide(), &alert.GetBuySide()}) {
                out << L" [" << side->IsEnabled() << side->GetLastEvaluatedIndex() << side->GetLastExecutionResult();
                for (std::size_t i = 0; i < side->GetExpressionsCount(); ++i)
                    out << L" " << side->GetExpression(i).IsUpdated(SimpleExpr::Left)
                        << side->GetExpression(i).IsUpdated(SimpleExpr::Right);
                out << L"]";
            }
            out << L"\n";
        }
        std::lock_guard lock(host.mutex);
        for (const auto& info : host.generated)
            out << info.GetAlertName() << L"," << info.GetSide() << L";";
        return out.str();
    }

    // The steps run in a fresh module: the states after each.
    std::vector<std::wstring> Run(const std::vector<Step>& steps, bool gated)
    {
        module.reset();
        {
            std::lock_guard lock(host.mutex);
            host.generated.clear();
        }
        MakeModule();
        m_added = 0;
        std::mt19937 random(7);
        for (int i = 0; i < 8; ++i)
            Add(static_cast<std::uint32_t>(random()));
        int second = 0;
        std::vector<std::wstring> states;
        for (const Step& step : steps) {
            Apply(step, gated, second);
            states.push_back(State());
        }
        return states;
    }

    void Apply(const Step& step, bool gated, int& second)
    {
        AlertsListManager& list = module->GetAlertsList();
        switch (step.kind) {
        case Kind::Value: {
            if (!step.sameTime)
                ++second;
            const auto argument = Arg(step.argument + 1);
            const NDateTime time(2024, 3, 1, 10, second / 60, second % 60);
            if (gated) {
                module->ApplyArgValue(AlertExprArgValue(time, step.value, 2), argument);
            } else if (Registry().UpdateArgument(argument, 2, step.value)) {
                list.ExecuteLinkedAlerts(argument, time);
            }
            break;
        }
        case Kind::Toggle: {
            static const int switches[] = {AlertsListManager::ParamActive, AlertsListManager::ParamOnlyOnce,
                                           AlertsListManager::ParamSynchronous};
            list.ToggleAlertBoolParam(switches[step.draw % 3], AlertAt(step.alert));
            break;
        }
        case Kind::Edit:
            if (const auto copy = list.CloneAlert(AlertAt(step.alert))) {
                Shape(*copy, step.draw);
                module->StoreAlert(copy);
            }
            break;
        case Kind::Add:
            Add(step.draw);
            break;
        case Kind::Remove:
            module->RemoveAlert(AlertAt(step.alert));
            break;
        case Kind::Vanish:
            module->ApplyArgDestroyed(Arg(step.argument + 1));
            break;
        case Kind::List: {
            ++second;
            const NDateTime time(2024, 3, 1, 10, second / 60, second % 60);
            auto values = std::make_shared<AlertExprArgList>();
            values->Attach(Arg(step.argument + 1), AlertExprArgValue(time, step.value, 2));
            values->Attach(Arg(step.other + 1), AlertExprArgValue(time, Value(step.draw, 2), 2));
            module->ApplyArgListValues(values);
            break;
        }
        case Kind::ClearRegistry:
            Registry().Clear();
            break;
        case Kind::SourceChange: {
            // A source's id moves from 1-3 to 11-13 or back, handed to the UI
            // thread's hook as the worker hands it.
            const unsigned from = step.argument + (step.draw % 2 == 0 ? 1 : 11);
            auto request = std::make_shared<AlertsChangeRequest::Request>();
            request->oldId = from;
            request->newId = from > 10 ? from - 10 : from + 10;
            request->alerts = list.CollectAlertsForChangeRequest(from);
            if (!request->alerts.empty() && list.GetChangeRequest().PostToMainWindow(request))
                list.GetChangeRequest().PreTranslateMessage(AlertsChangeRequest::kMessage);
            break;
        }
        }
    }

private:
    int m_added = 0;
};

// A quiet market (few values reach a limit) and a lively one.
TEST_F(AlertGatesTest, UpdatesAndChangesFireAndLeaveAlertsAsTheFullRulesDo)
{
    for (unsigned seed = 1; seed <= 16; ++seed) {
        const std::vector<Step> steps = Steps(seed, 1500, seed % 4 == 0 ? 3 : 25);
        const std::vector<std::wstring> full = Run(steps, false);
        const std::vector<std::wstring> gated = Run(steps, true);
        ASSERT_EQ(full.size(), gated.size());
        for (std::size_t i = 0; i < full.size(); ++i)
            ASSERT_EQ(gated[i], full[i]) << "seed " << seed << ", step " << i << " of kind "
                                         << static_cast<int>(steps[i].kind);
    }
}

} // namespace
