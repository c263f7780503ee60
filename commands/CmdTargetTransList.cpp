/*
 * Handles the ribbon commands of the transaction list by turning them into calls on a
 * TransListCons consumer, which acts on the active list. The message map routes each id to a
 * handler, and its update handler sets the button's enabled or checked state from the same
 * consumer. State is read back from the consumer at each call and not cached here, so a toggle and
 * its check mark agree. The consumer may be null, so handlers test it before use. Font and colour
 * commands go through a display options module, whose colouring mode decides which parts apply.
 */
#include "commands/CmdTargetTransList.h"

#include "commands/GridDisplayOptionsModule.h"
#include "platform/core/NDateTime.h"
#include "platform/modules/translist/TransListCons.h"
#include "platform/kit/RibbonBar.h"
#include "platform/kit/RibbonControlPopupEx.h"
#include "platform/kit/RibbonTab.h"
#include "platform/kit/RibbonTabGroup.h"
#include "platform/ui/CmdUI.h"
#include "ribbon/DatePickerPopupWindowManager.h"
#include "ribbon/RibbonsFactory.h"
#include "ribbon/ValmoroRibbonBar.h"

class CmdTargetTransList::Display : public GridDisplayOptionsModule<TransListCons> {
public:
    Display() : GridDisplayOptionsModule(kTransListCalls) {}
};

namespace {

// List part and parameter that hold the colouring mode; IsRiseFallMode reads this pair.
constexpr int kListPart = 6;
constexpr int kColouringMode = 9;
constexpr int kFontSize = 12;
// Parts whose font the font buttons change: the rows always, the rises and
// falls in the rise-and-fall mode.
constexpr DisplayOptions::FontParam kRowFonts[] = {{0, kFontSize}, {1, kFontSize}};
// Begins with the two row parts, so rise-and-fall mode changes those as well as parts 2 to 5.
constexpr DisplayOptions::FontParam kAllFonts[] = {{0, kFontSize}, {1, kFontSize}, {4, kFontSize},
                                                   {5, kFontSize}, {2, kFontSize}, {3, kFontSize}};

// The date held by the session-date popup: control 32908 of group 148 on
// the ribbon; none when it cannot be found.
std::optional<NDateTime> RibbonPickedDate()
{
    RibbonsFactory* factory = GetGlobalRibbonsFactory();
    RibbonTab* tab = factory && factory->GetRibbonBar() ? factory->GetRibbonBar()->FindTab(CmdTargetTransList::kTabId)
                                                        : nullptr;
    // A null tab ends the loop before its first pass, so a missing factory, bar or tab gives no
    // date.
    for (int i = 0; tab && i < tab->GetGroupCount(); ++i) {
        RibbonTabGroup* group = tab->GetGroup(i);
        if (group->GetID() != CmdTargetTransList::kContentGroup)
            continue;
        // Either cast may yield null; the search then goes on to the next group instead of
        // failing.
        auto* control = dynamic_cast<RibbonControlPopupEx*>(group->GetControls().Find(CmdTargetTransList::kSessionDate));
        auto* manager = control ? dynamic_cast<DatePickerPopupWindowManager*>(control->GetPopupWindowManager()) : nullptr;
        if (manager)
            return manager->GetCurrentSelection();
    }
    return std::nullopt;
}

} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(CmdTargetTransList, DisplayOptionRows<CmdTargetTransList>)
    E::Notify<&ThisClass::OnSessionToday>(kNotifyExecute, kSessionDate),
    E::Command<&ThisClass::OnSessionTodayCommand>(kSessionDate),
    E::Notify<&ThisClass::OnSessionPicked>(kNotifyDatePicked, kSessionDate),
    E::UpdateCommandUI<&ThisClass::OnUpdateSessionDate>(kSessionDate),
    E::Command<&ThisClass::OnLockColumns>(kLockColumns),
    E::UpdateCommandUI<&ThisClass::OnUpdateLockColumns>(kLockColumns),
    E::Command<&ThisClass::OnHideScroll>(kHideScroll),
    E::UpdateCommandUI<&ThisClass::OnUpdateHideScroll>(kHideScroll),
    E::Command<&ThisClass::DoNothing>(kShowColumns),
    E::UpdateCommandUI<&ThisClass::EnableAlways>(kShowColumns),
    E::UpdateCommandUI<&ThisClass::EnableAlways>(kColumnsGallery),
    E::Command<&ThisClass::OnSynchronise>(kSynchronise),
    E::UpdateCommandUI<&ThisClass::OnUpdateSynchronise>(kSynchronise),
    E::Command<&ThisClass::DoNothing>(kConnect),
    E::UpdateCommandUI<&ThisClass::EnableWhenTableOpen>(kConnect),
    E::Command<&ThisClass::OnStyle>(kStyle),
    E::UpdateCommandUI<&ThisClass::EnableAlways>(kStyle),
    E::UpdateCommandUIRange<&ThisClass::OnUpdateColour>(kFirstColour, kLastColour),
END_MESSAGE_MAP()
// clang-format on

CmdTargetTransList::CmdTargetTransList(TransListCons* consumer, DisplayOptions::ColourDialog colourDialog,
                                       PickedDate pickedDate)
    : ModuleDisplayTarget({kStyleGallery, L"okna transakcji", kColours, kRowFonts}, std::move(colourDialog)),
      m_consumer(consumer),
      m_display(std::make_unique<Display>()),
      m_pickedDate(pickedDate ? std::move(pickedDate) : PickedDate(&RibbonPickedDate))
{
}

// Defined here because destroying m_display needs the complete Display type, which only this
// source file has.
CmdTargetTransList::~CmdTargetTransList() = default;

// Hands the module the current consumer on each request, and returns null without one, so callers
// must check the result.
IDisplayOptionsModule* CmdTargetTransList::Module()
{
    m_display->SetConsumer(m_consumer);
    return m_consumer ? m_display.get() : nullptr;
}

// Without a consumer this is false, so callers fall back to the odd and even row colouring.
bool CmdTargetTransList::IsRiseFallMode() const
{
    return m_consumer && m_consumer->GetTldsParams(kListPart, kColouringMode) == kRiseFallMode;
}

void CmdTargetTransList::ChangeFont(int value)
{
    IDisplayOptionsModule* module = Module();
    if (!module)
        return;
    // The arrays differ in length, so both are converted to spans to give the conditional one
    // type. The redraw comes once, after every font is set.
    for (const DisplayOptions::FontParam& font : IsRiseFallMode() ? std::span<const DisplayOptions::FontParam>(kAllFonts)
                                                                                  : std::span<const DisplayOptions::FontParam>(kRowFonts))
        module->ChangeParam(font.part, font.param, value);
    module->Redraw(0);
}

void CmdTargetTransList::OnSessionTodayCommand()
{
    OnSessionToday(nullptr, nullptr);
}

void CmdTargetTransList::OnSessionToday(NotifyHeader*, LResult*)
{
    if (m_consumer) {
        // The clock is read once, so year, month and day cannot come from either side of midnight.
        // The time of day is left out of the session date.
        const NDateTime now = NDateTime::Now();
        m_consumer->SetActiveTransListSessionDate(NDateTime(now.GetYear(), now.GetMonth(), now.GetDay()));
    }
}

void CmdTargetTransList::OnSessionPicked(NotifyHeader*, LResult*)
{
    if (!m_consumer || !m_pickedDate)
        return;
    // With no date found, the list keeps its current session date.
    if (const std::optional<NDateTime> day = m_pickedDate())
        m_consumer->SetActiveTransListSessionDate(*day);
}

void CmdTargetTransList::OnUpdateSessionDate(CmdUI* ui)
{
    ui->Enable(m_consumer && m_consumer->ActiveTransListInstrumentAssigned());
}

void CmdTargetTransList::OnLockColumns()
{
    // The call without an argument reads the setting and the one with an argument writes it, so
    // this flips it.
    if (m_consumer)
        m_consumer->LockActiveTranslistColumnWidth(!m_consumer->LockActiveTranslistColumnWidth());
}

void CmdTargetTransList::OnUpdateLockColumns(CmdUI* ui)
{
    ui->Enable(true);
    // Without a consumer the button stays enabled but unchecked, and pressing it does nothing.
    ui->SetCheck(m_consumer && m_consumer->LockActiveTranslistColumnWidth() ? 1 : 0);
}

void CmdTargetTransList::OnHideScroll()
{
    if (m_consumer)
        m_consumer->HideActiveTranslistScroll(!m_consumer->HideActiveTranslistScroll());
}

void CmdTargetTransList::OnUpdateHideScroll(CmdUI* ui)
{
    ui->Enable(true);
    ui->SetCheck(m_consumer && m_consumer->HideActiveTranslistScroll() ? 1 : 0);
}

void CmdTargetTransList::OnSynchronise()
{
    if (m_consumer)
        m_consumer->SynchroniseActiveTransListData();
}

void CmdTargetTransList::OnUpdateSynchronise(CmdUI* ui)
{
    // Disabled only while the active list shows history; with no consumer it stays enabled.
    ui->Enable(!m_consumer || !m_consumer->ActiveTranslistShowsHistory());
}

// Parts 0 and 1 belong to odd and even colouring, parts from 2 up to rises and falls. In
// rise-and-fall mode part 4 gives true == true and is enabled, while part 1 gives false == true
// and is disabled.
void CmdTargetTransList::OnUpdateColour(CmdUI* ui)
{
    const ColourParam* colour = FindColourParam(kColours, ui->GetID());
    // The font, "Więcej opcji" and "Przywróć" buttons lie among the colours' ids.
    if (!colour)
        return EnableAlways(ui);
    // Rows are coloured odd and even, or by rises and falls.
    ui->Enable((colour->part >= 2) == IsRiseFallMode());
}
