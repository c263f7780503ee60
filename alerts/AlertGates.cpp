/*
 * Runs one alert in full for a value, then decides whether later values may pass it by.
 */
#include "alerts/AlertGates.h"

void AlertGates::CloseAll(const AlertsListManager& list, std::size_t count)
{
    m_gates.assign(count, Gate{});
    m_rulesVersion = list.GetRulesVersion();
}

void AlertGates::RunAlert(AlertsListManager& list, BLAlert& alert, std::size_t index,
                          const AlertExprArgDesc& description, const NDateTime& timestamp, double value,
                          const Argument* entry)
{
    const auto before = alert.GateState();
    alert.ApplyUpdate(description, timestamp);
    if (before && alert.GateState() != before)
        list.NoteRulesChanged();
    if (list.GetRulesVersion() != m_rulesVersion) {
        // The alerts behind this one are run in full.
        CloseAll(list, m_gates.size());
        return;
    }
    Gate& gate = m_gates[index];
    // Opens only after a run that failed the comparison: with "above 100", a run at 95 opens the
    // gate, while one at 101 leaves it closed.
    gate.open = before && alert.GateLimit(description, entry, gate.limit, gate.op) &&
                !SimpleExpr::Holds(gate.op, value, gate.limit);
}
