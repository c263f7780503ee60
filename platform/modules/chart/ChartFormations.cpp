/*
 * Keeps a chart's drawings in a list of shared pointers and the selected one as an index into that
 * list. Because the selection is a position and not a pointer, both ways of taking drawings out,
 * Remove and RemoveAll, must also correct or clear it. Lookups compare addresses, so an equal copy
 * is not a match.
 */
#include "platform/modules/chart/ChartFormations.h"

void ChartFormations::Add(std::shared_ptr<Formation> formation, bool activate)
{
    m_formations.push_back(std::move(formation));
    if (activate)
        m_active = m_formations.size() - 1;
}

void ChartFormations::RemoveAll()
{
    m_formations.clear();
    m_active.reset();
}

std::optional<std::size_t> ChartFormations::IndexOf(const Formation* formation) const
{
    for (std::size_t i = 0; i < m_formations.size(); ++i)
        if (m_formations[i].get() == formation)
            return i;
    return std::nullopt;
}

bool ChartFormations::Remove(const Formation* formation)
{
    const auto index = IndexOf(formation);
    if (!index)
        return false;
    m_formations.erase(m_formations.begin() + static_cast<std::ptrdiff_t>(*index));
    // Drawings behind the erased one move down a place: with 3 active, removing 1 makes it 2,
    // while removing 3 leaves none active.
    if (m_active == index)
        m_active.reset();
    else if (m_active && *m_active > *index)
        --*m_active;
    return true;
}

Formation* ChartFormations::Active() const
{
    return m_active ? m_formations[*m_active].get() : nullptr;
}

void ChartFormations::Activate(const Formation* formation)
{
    m_active = formation ? IndexOf(formation) : std::nullopt;
}

bool ChartFormations::RemoveActive()
{
    return Remove(Active());
}

bool ChartFormations::DuplicateActive(const FormationPoint& shift)
{
    const Formation* active = Active();
    if (!active)
        return false;
    auto copy = active->Clone();
    for (auto& point : copy->Points()) {
        point.time += shift.time;
        point.value += shift.value;
    }
    Add(std::move(copy), true);
    return true;
}
