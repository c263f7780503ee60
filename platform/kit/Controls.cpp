/*
 * Owns the controls of a bar in display order and creates them by type. Both ways of adding end in
 * the overload that takes a finished control, which sets its id and parent before inserting it.
 * Lookups return plain pointers, which stay valid when the list shifts but not after Remove.
 */
#include "platform/kit/Controls.h"

#include "platform/kit/ControlComboBox.h"
#include "platform/kit/ControlEdit.h"
#include "platform/kit/ControlGallery.h"
#include "platform/kit/ControlPopup.h"

namespace {

// A type without a case of its own becomes a plain Control that still carries that type.
std::unique_ptr<Control> MakeControl(ControlType type)
{
    switch (type) {
    case ControlType::Popup:
    case ControlType::SplitButtonPopup:
    case ControlType::ButtonPopup:
        return std::make_unique<ControlPopup>(type);
    case ControlType::Edit:
        return std::make_unique<ControlEdit>(type);
    case ControlType::ComboBox:
        return std::make_unique<ControlComboBox>();
    case ControlType::Gallery:
        return std::make_unique<ControlGallery>();
    default:
        return std::make_unique<Control>(type);
    }
}

} // namespace

Control* Controls::Add(ControlType type, unsigned id, int before)
{
    return Add(MakeControl(type), id, before);
}

Control* Controls::Add(std::unique_ptr<Control> control, unsigned id, int before)
{
    if (!control)
        return nullptr;
    control->SetID(id);
    control->SetParentControls(this);
    // A position outside the list appends instead of failing: with 3 controls, -1 and 4 both add
    // at the end, while 1 inserts before the second.
    const auto at = before < 0 || before > GetCount() ? m_controls.end() : m_controls.begin() + before;
    return m_controls.insert(at, std::move(control))->get();
}

// Destroys the control as well; a pointer that is not in the list changes nothing.
void Controls::Remove(const Control* control)
{
    std::erase_if(m_controls, [control](const auto& owned) { return owned.get() == control; });
}

Control* Controls::GetAt(int index) const
{
    return index >= 0 && index < GetCount() ? m_controls[static_cast<size_t>(index)].get() : nullptr;
}

Control* Controls::Find(unsigned id) const
{
    for (const auto& control : m_controls)
        if (control->GetID() == id)
            return control.get();
    return nullptr;
}
