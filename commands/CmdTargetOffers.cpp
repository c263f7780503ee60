/*
 * Carries out the ribbon commands of the offers window on whatever consumer the getter returns at
 * that moment. Module() points one long-lived display module at that consumer before giving it
 * out, while the lock and layout commands call the consumer directly. Without a consumer the
 * commands do nothing and Module() returns null.
 */
#include "commands/CmdTargetOffers.h"

#include "commands/GridDisplayOptionsModule.h"
#include "platform/modules/offers/OffersConsumer.h"
#include "platform/ui/CmdUI.h"

class CmdTargetOffers::Display : public GridDisplayOptionsModule<OffersConsumer> {
public:
    Display() : GridDisplayOptionsModule(kOffersCalls) {}

    // The offers window shows a dialog's colour only once it is applied.
    void AfterCustomColour(int) override { ApplyParams(); }
};

namespace {

constexpr DisplayOptions::FontParam kFonts[] = {{0, 12}, {1, 12}};

} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(CmdTargetOffers, DisplayOptionRows<CmdTargetOffers>)
    E::Command<&ThisClass::OnLockColumns>(kLockColumns),
    E::UpdateCommandUI<&ThisClass::OnUpdateLockColumns>(kLockColumns),
    E::Command<&ThisClass::OnLayout>(kLayout),
    E::UpdateCommandUI<&ThisClass::EnableAlways>(kLayout),
    E::Command<&ThisClass::DoNothing>(kConnect),
    E::UpdateCommandUI<&ThisClass::EnableWhenTableOpen>(kConnect),
    E::Command<&ThisClass::OnStyle>(kStyle),
    E::UpdateCommandUI<&ThisClass::EnableAlways>(kStyle),
END_MESSAGE_MAP()
// clang-format on

CmdTargetOffers::CmdTargetOffers(ConsumerGetter consumer, DisplayOptions::ColourDialog colourDialog)
    : ModuleDisplayTarget({kStyleGallery, L"okna ofert", kColours, kFonts}, std::move(colourDialog)),
      m_consumer(consumer ? consumer : &GetOffersConsumer),
      m_display(std::make_unique<Display>())
{
}

// Defined here because destroying the unique_ptr needs the complete Display type, which the header
// only declares.
CmdTargetOffers::~CmdTargetOffers() = default;

IDisplayOptionsModule* CmdTargetOffers::Module()
{
    // The consumer is set on each call, before the null test, so the module does not keep working
    // on an earlier one.
    m_display->SetConsumer(m_consumer());
    return m_display->GetConsumer() ? m_display.get() : nullptr;
}

void CmdTargetOffers::OnLockColumns()
{
    if (OffersConsumer* consumer = m_consumer())
        consumer->LockActiveOffersColumnWidth(!consumer->LockActiveOffersColumnWidth());
}

void CmdTargetOffers::OnUpdateLockColumns(CmdUI* ui)
{
    // Without a consumer the button stays enabled but unchecked.
    const OffersConsumer* consumer = m_consumer();
    ui->Enable(true);
    ui->SetCheck(consumer && consumer->LockActiveOffersColumnWidth() ? 1 : 0);
}

void CmdTargetOffers::OnLayout()
{
    if (OffersConsumer* consumer = m_consumer())
        consumer->ToggleActiveOffersView();
}
