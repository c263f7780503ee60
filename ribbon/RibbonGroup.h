#pragma once
#include "platform/kit/RibbonTabGroup.h"

#include <set>

// A ribbon group in which chosen begin-group controls are drawn without the
// separator line in front of them.
class RibbonGroup : public RibbonTabGroup {
public:
    void AddNoSeparatorControl(const Control* control) { m_noSeparator.insert(control); }
    bool DrawsSeparatorBefore(const Control* control) const override;

private:
    std::set<const Control*> m_noSeparator;
};
