#pragma once
#include "platform/core/GeneralSettingsParameter.h"
#include "platform/core/StyleBase.h"

// An options parameter that chooses a display style of one kind: its node
// holds the chosen style's id; the own-style node keeps a copy of that
// style, so the settings still draw as chosen when the named style is gone.
class GeneralSettingsParameterStyle : public GeneralSettingsParameter {
public:
    GeneralSettingsParameterStyle(Settings& idNode, Settings& ownStyleNode, StyleType type);

    StyleType GetStyleType() const { return m_type; }
    Settings& GetOwnStyleNode() const { return m_ownStyleNode; }
    // Stores the id and, when the container has that style, its copy.
    void Store(int styleId) const;

private:
    Settings& m_ownStyleNode;
    StyleType m_type;
};
