/*
 * Turns ribbon commands into calls on the details consumer. Column locking and row moves go to it
 * directly, while styles, fonts and colours pass through the Display object that Module() hands to
 * the base class. The constructor gives the base its gallery id, colour table and font table.
 * Without a consumer the direct commands do nothing.
 */
#include "commands/CmdTargetDetails.h"

#include "commands/GridDisplayOptionsModule.h"
#include "platform/modules/details/DetailsCons.h"
#include "platform/ui/CmdUI.h"

class CmdTargetDetails::Display : public GridDisplayOptionsModule<DetailsCons> {
public:
    Display() : GridDisplayOptionsModule(kDetailsCalls) {}

    // The window is redrawn whatever the library answers.
    bool PreviewStyle(int kind, int styleId) override
    {
        GridDisplayOptionsModule::PreviewStyle(kind, styleId);
        return true;
    }
};

namespace {

constexpr DisplayOptions::FontParam kFonts[] = {{0, 12}, {1, 12}};

} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(CmdTargetDetails, DisplayOptionRows<CmdTargetDetails>)
    E::Command<&ThisClass::OnLockColumns>(kLockColumns),
    E::UpdateCommandUI<&ThisClass::OnUpdateLockColumns>(kLockColumns),
    E::Command<&ThisClass::OnRowUp>(kRowUp),
    E::UpdateCommandUI<&ThisClass::EnableAlways>(kRowUp),
    E::Command<&ThisClass::OnRowDown>(kRowDown),
    E::UpdateCommandUI<&ThisClass::EnableAlways>(kRowDown),
    E::Command<&ThisClass::DoNothing>(kConnect),
    E::UpdateCommandUI<&ThisClass::EnableWhenTableOpen>(kConnect),
    E::Command<&ThisClass::OnStyle>(kStyle),
    E::UpdateCommandUI<&ThisClass::EnableAlways>(kStyle),
END_MESSAGE_MAP()
// clang-format on

CmdTargetDetails::CmdTargetDetails(ConsumerGetter consumer, DisplayOptions::ColourDialog colourDialog)
    : ModuleDisplayTarget({kStyleGallery, L"okna informacji szczegółowych", kColours, kFonts}, std::move(colourDialog)),
      m_consumer(consumer ? consumer : &GetDetailsConsumer),
      m_display(std::make_unique<Display>())
{
}

// Defined here because unique_ptr needs the complete Display class to delete it, and the header
// only declares that class.
CmdTargetDetails::~CmdTargetDetails() = default;

IDisplayOptionsModule* CmdTargetDetails::Module()
{
    // The consumer is set again on each call, so m_display follows whatever the getter returns
    // now. With none, the caller gets null rather than a module with nothing behind it.
    m_display->SetConsumer(m_consumer());
    return m_display->GetConsumer() ? m_display.get() : nullptr;
}

void CmdTargetDetails::OnLockColumns()
{
    // The same name reads the lock without an argument and sets it with one: true is read first
    // and then written back as false.
    if (DetailsCons* consumer = m_consumer())
        consumer->LockActiveDetailsColumnWidth(!consumer->LockActiveDetailsColumnWidth());
}

void CmdTargetDetails::OnUpdateLockColumns(CmdUI* ui)
{
    const DetailsCons* consumer = m_consumer();
    ui->Enable(true);
    // Without a consumer the button shows as unchecked but stays enabled.
    ui->SetCheck(consumer && consumer->LockActiveDetailsColumnWidth() ? 1 : 0);
}

void CmdTargetDetails::OnRowUp()
{
    if (DetailsCons* consumer = m_consumer()) {
        // The redraw comes after the move, so that the window shows the new order.
        consumer->MoveActiveDetailsRow(-1);
        consumer->RedrawActiveDetails();
    }
}

void CmdTargetDetails::OnRowDown()
{
    if (DetailsCons* consumer = m_consumer()) {
        consumer->MoveActiveDetailsRow(1);
        consumer->RedrawActiveDetails();
    }
}
