#pragma once
#include "alerts/AlertsListManager.h"
#include "alerts/SimpleExpr.h"

#include <cstdint>
#include <vector>

class AlertExprArgDesc;
class Argument;
class BLAlert;
class NDateTime;

// The walk of an argument's value through the alerts linked to it, with a
// gate per alert that lets the value pass by an alert whose run would change
// nothing and fire nothing: most values of a steady market.
//
// A gate opens only for an alert whose run depends on the value through one
// comparison with a constant alone (BLAlert::GateState). Once a run of it
// for a value that failed the comparison changed nothing, a later value
// that fails it would change nothing either, as long as the alert is as it
// was: so a gate keeps the comparison and stays open while the list's rules
// version is the one it opened in. Every change of an alert moves the
// version on: the list's methods do, and so does a walk whose run changed
// an alert of that shape (a value that held, a run through another of its
// arguments). Any other value runs the alert's rules in full.
class AlertGates {
public:
    // The links or the argument's entry changed: every gate closes.
    void Reset()
    {
        m_gates.clear();
        m_rulesVersion = 0;
    }
    // Under the list's lock: runs the value `value` of `description`, just
    // stored in its registry entry `entry`, through `alerts` (its links, in
    // their order). Every value of every argument comes here: inlined.
    [[gnu::always_inline]] void Run(AlertsListManager& list, const std::vector<BLAlert*>& alerts,
                                    const AlertExprArgDesc& description, const NDateTime& timestamp, double value,
                                    const Argument* entry)
    {
        if (m_rulesVersion != list.GetRulesVersion() || m_gates.size() != alerts.size())
            CloseAll(list, alerts.size());
        for (std::size_t i = 0; i < m_gates.size(); ++i) {
            const Gate& gate = m_gates[i];
            if (!gate.open || SimpleExpr::Holds(gate.op, value, gate.limit))
                RunAlert(list, *alerts[i], i, description, timestamp, value, entry);
        }
    }

    void Prefetch() const { __builtin_prefetch(m_gates.data()); }

private:
    struct Gate {
        double limit = 0.0;
        unsigned op = 0;
        bool open = false;
    };

    void CloseAll(const AlertsListManager& list, std::size_t count);
    // The alert's rules in full; its gate opens when the run changed nothing.
    void RunAlert(AlertsListManager& list, BLAlert& alert, std::size_t index, const AlertExprArgDesc& description,
                  const NDateTime& timestamp, double value, const Argument* entry);

    std::vector<Gate> m_gates;
    // The rules version the open gates were opened in.
    std::uint64_t m_rulesVersion = 0;
};
