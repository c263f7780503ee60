#include "commands/CmdTargetOffers.h"

#include "commands/IDisplayOptionsModule.h"
#include "platform/modules/grids/GridWnd.h"
#include "platform/modules/offers/OffersConsumer.h"
#include "platform/ui/CmdUI.h"

// The offers consumer's display parameters as the display-options pattern
// drives them.
class CmdTargetOffers::Display : public IDisplayOptionsModule {
public:
    OffersConsumer* consumer = nullptr;

    void ChangeParam(int part, int param, int value) override { consumer->ChangeOdsParams(part, param, value); }
    int GetParam(int part, int param) const override { return consumer->GetOdsParams(part, param); }
    void ApplyParams() override { consumer->ApplyOdsParams(); }
    void CancelParams() override { consumer->CancelOdsParams(); }
    void Restore(int) override { consumer->OdsRestore(); }
    void RestoreAll() override { consumer->OdsRestore(); }
    int GetStyleId(int) const override { return consumer->GetActiveOffersStyleID(); }
    // Redrawn only when the library reports a change.
    bool PreviewStyle(int, int styleId) override { return consumer->OnActiveOffersPreviewStyleChanged(styleId); }
    void CancelPreviewStyle(int) override { consumer->CancelActiveOffersPreviewStyle(); }
    void ApplyPreviewStyle(int) override { consumer->ApplyActiveOffersPreviewStyle(); }
    std::shared_ptr<StyleBase> GetDefaultStyle(int) const override { return consumer->DefaultStyle(); }
    void Redraw(int) override { consumer->RedrawActiveOffers(); }
    // The offers window shows a dialog's colour only once it is applied.
    void AfterCustomColour(int) override { consumer->ApplyOdsParams(); }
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

CmdTargetOffers::~CmdTargetOffers() = default;

IDisplayOptionsModule* CmdTargetOffers::Module()
{
    m_display->consumer = m_consumer();
    return m_display->consumer ? m_display.get() : nullptr;
}

void CmdTargetOffers::OnLockColumns()
{
    if (OffersConsumer* consumer = m_consumer())
        consumer->LockActiveOffersColumnWidth(!consumer->LockActiveOffersColumnWidth());
}

void CmdTargetOffers::OnUpdateLockColumns(CmdUI* ui)
{
    const OffersConsumer* consumer = m_consumer();
    ui->Enable(true);
    ui->SetCheck(consumer && consumer->LockActiveOffersColumnWidth() ? 1 : 0);
}

void CmdTargetOffers::OnLayout()
{
    if (OffersConsumer* consumer = m_consumer())
        consumer->ToggleActiveOffersView();
}
