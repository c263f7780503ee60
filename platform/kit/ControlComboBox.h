#pragma once
#include "platform/kit/CommandBar.h"
#include "platform/kit/ControlEdit.h"
#include "platform/ui/DialogStyles.h"

#include <memory>

// An edit with a drop-down; the drop-down is a bar (a gallery of the
// choices). A drop-down list does not take typed text.
class ControlComboBox : public ControlEdit {
public:
    ControlComboBox() : ControlEdit(ControlType::ComboBox) {}

    bool IsDropDownList() const { return m_dropDownList; }
    void SetDropDownList(bool dropDownList) { m_dropDownList = dropDownList; }
    unsigned GetListStyle() const { return m_listStyle; }
    void SetListStyle(unsigned style) { m_listStyle = style; }

    CommandBar* GetCommandBar() const { return m_dropDown.get(); }
    CommandBar* SetCommandBar(std::unique_ptr<CommandBar> bar);

private:
    bool m_dropDownList = false;
    unsigned m_listStyle = LBS_SORT;
    std::unique_ptr<CommandBar> m_dropDown;
};
