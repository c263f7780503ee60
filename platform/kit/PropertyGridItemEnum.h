#pragma once
#include "platform/kit/PropertyGridItem.h"

#include <cstdint>

// One choice of a list of constraints, each a text with its data; the
// value is the chosen constraint's text (empty when none is chosen).
class PropertyGridItemEnum : public PropertyGridItem {
public:
    struct Constraint {
        std::wstring text;
        std::intptr_t data = 0;
    };

    explicit PropertyGridItemEnum(std::wstring caption) : PropertyGridItem(std::move(caption)) {}

    void AddConstraint(std::wstring text, std::intptr_t data);
    const std::vector<Constraint>& GetConstraintList() const { return m_constraints; }
    // The chosen constraint's index, -1 for none.
    int GetCurrent() const { return m_current; }
    // The first constraint with this data becomes the choice; false (none
    // chosen) when no constraint has it.
    bool SetCurrentData(std::intptr_t data);
    // The chosen constraint's data; `none` when nothing is chosen.
    std::intptr_t GetCurrentData(std::intptr_t none = -1) const;

    std::wstring GetValue() const override;
    bool SetValue(const std::wstring& text) override;
    std::vector<std::wstring> GetConstraints() const override;

private:
    std::vector<Constraint> m_constraints;
    int m_current = -1;
};
