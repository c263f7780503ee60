#pragma once
#include "platform/modules/chart/Formation.h"

#include <memory>
#include <optional>
#include <vector>

// The drawings of one chart in drawing order (the last is on top), and
// the one the user selected ("active"), if any.
class ChartFormations {
public:
    const std::vector<std::shared_ptr<Formation>>& All() const { return m_formations; }
    bool Empty() const { return m_formations.empty(); }

    // Appends the drawing; it becomes the active one when `activate`.
    void Add(std::shared_ptr<Formation> formation, bool activate);
    // Removes every drawing; none is active afterwards.
    void RemoveAll();
    // False when `formation` is not one of this chart's.
    bool Remove(const Formation* formation);

    Formation* Active() const;
    std::optional<std::size_t> ActiveIndex() const { return m_active; }
    // Null (or a drawing not on this chart) makes none active.
    void Activate(const Formation* formation);
    bool RemoveActive();
    // Adds a copy of the active drawing, moved by `shift` (data units), and
    // makes it the active one; false without an active drawing.
    bool DuplicateActive(const FormationPoint& shift);

private:
    std::optional<std::size_t> IndexOf(const Formation* formation) const;

    std::vector<std::shared_ptr<Formation>> m_formations;
    std::optional<std::size_t> m_active;
};
