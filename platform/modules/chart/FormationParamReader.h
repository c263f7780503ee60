#pragma once
#include "platform/modules/chart/FormationType.h"

#include <memory>

class Formation;
class FiboLevelsContainer;
class GannFanLevelsContainer;

// Reads a drawing's parameters in place while it is built, without the
// copies `Formation::GetParameter` makes of level lists. A parameter the
// drawing lacks reads as false, 0 or null.
class FormationParamReader {
public:
    explicit FormationParamReader(const Formation& formation) : m_formation(formation) {}

    bool Bool(FormationParam::Type param) const;
    double Number(FormationParam::Type param) const;
    unsigned Unsigned(FormationParam::Type param) const;
    const FiboLevelsContainer* FiboLevels() const;
    const GannFanLevelsContainer* GannLevels() const;

private:
    const Formation& m_formation;
};
