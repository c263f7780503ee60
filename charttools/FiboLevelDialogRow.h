#pragma once
#include "charttools/FiboLevelEditControl.h"
#include "platform/ui/ButtonCtrl.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "platform/ui/StaticCtrl.h"

#include <array>
#include <memory>

class Dialog;
class FiboLevel;

// One row of the Fibonacci levels popup: check box (level shown), label
// "Poziom <index>", value edit and spin, made at run time as copies of the
// dialog's windows with the template ids. Row i's windows have the ids
// template id + 10 × i, so row 0 keeps the template ids. Only the selected
// row shows its spin; the others' edits reach to where the spin would end.
class FiboLevelDialogRow {
public:
    enum Part { CheckBox, Label, Edit, Spin };
    static constexpr std::array<unsigned, 4> kTemplateIds = {1123, 1122, 1121, 1124};

    static unsigned IdOf(Part part, unsigned index) { return kTemplateIds[part] + 10 * index; }

    virtual ~FiboLevelDialogRow();

    // Copies the dialog's windows of the template ids, moved down by
    // `yOffset`; false at the first window that fails (none is made after).
    bool Create(Dialog& parent, int yOffset, unsigned index);

    unsigned GetIndex() const { return m_index; }
    // The new index in the label.
    void SetIndex(unsigned index);
    // The windows take the ids of the row's index.
    void Renumber();
    void MoveBy(int dy);
    void ShowSpin(bool show);
    bool Owns(const Wnd* window) const;
    std::array<Wnd*, 4> GetControls() { return {&m_checkBox, &m_label, &m_valueEdit, &m_spin}; }

    void SetLevel(const FiboLevel& level, bool negativeValuesAllowed);
    std::shared_ptr<FiboLevel> GetLevel() const;

    ButtonCtrl& GetCheckBox() { return m_checkBox; }
    StaticCtrl& GetLabel() { return m_label; }
    FiboLevelEditControl& GetEdit() { return m_valueEdit; }
    SpinButtonCtrl& GetSpin() { return m_spin; }

private:
    // The edit reaches the spin's right edge again.
    void WidenEditToSpin();

    ButtonCtrl m_checkBox;
    StaticCtrl m_label;
    FiboLevelEditControl m_valueEdit;
    SpinButtonCtrl m_spin;
    unsigned m_index = 0;
};
