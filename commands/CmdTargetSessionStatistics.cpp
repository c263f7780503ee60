/*
 * Connects the session statistics ribbon commands to the statistics module. The message map leads
 * to small handlers that fetch the module through m_module each time they run, so no module
 * pointer is kept between clicks. The pane handlers toggle a pane and their update handlers read
 * its visibility back as a check mark. The three font commands differ only in the value they pass
 * to ChangeFont, which writes it to the parts listed in kFontParts.
 */
#include "commands/CmdTargetSessionStatistics.h"

#include "commands/IDisplayOptionsModule.h"
#include "platform/core/IAppMediator.h"
#include "platform/core/ObjectWithStyle.h"
#include "platform/core/PluginBase.h"
#include "platform/core/StyleTextField.h"
#include "platform/ui/CmdUI.h"
#include "sessionstatistics/ISessionStatisticsModule.h"
#include "sessionstatistics/StyleSessionStatistics.h"

namespace {

// Pairs of display part and parameter, walked in this order by ChangeFont. Parts 1 to 4 share one
// parameter, while part 0 has its own and comes last.
constexpr std::pair<int, int> kFontParts[] = {{1, StyleTextField::FontSizeMark},
                                              {2, StyleTextField::FontSizeMark},
                                              {3, StyleTextField::FontSizeMark},
                                              {4, StyleTextField::FontSizeMark},
                                              {0, StyleSessionStatistics::OverallFontCommand}};

} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(CmdTargetSessionStatistics, CmdTargetBase)
    E::Command<&ThisClass::OnTopPane>(kTopPane),
    E::UpdateCommandUI<&ThisClass::OnUpdateTopPane>(kTopPane),
    E::Command<&ThisClass::OnBottomPane>(kBottomPane),
    E::UpdateCommandUI<&ThisClass::OnUpdateBottomPane>(kBottomPane),
    E::Command<&ThisClass::OnFontLarger>(kFontLarger),
    E::UpdateCommandUI<&ThisClass::EnableAlways>(kFontLarger),
    E::Command<&ThisClass::OnFontSmaller>(kFontSmaller),
    E::UpdateCommandUI<&ThisClass::EnableAlways>(kFontSmaller),
    E::Command<&ThisClass::OnFontRestore>(kFontRestore),
    E::UpdateCommandUI<&ThisClass::EnableAlways>(kFontRestore),
    E::UpdateCommandUI<&ThisClass::EnableAlways>(kMoreOptions),
    E::UpdateCommandUI<&ThisClass::EnableAlways>(kRestore),
    E::UpdateCommandUI<&ThisClass::EnableAlways>(kStyle),
END_MESSAGE_MAP()
// clang-format on

CmdTargetSessionStatistics::CmdTargetSessionStatistics(ModuleGetter module) : m_module(std::move(module))
{
    // Calling an empty std::function throws, so a default getter is put in here and the handlers
    // need to test only the pointer it returns.
    if (!m_module)
        m_module = [] {
            // The mediator is asked on every call rather than once at construction, so the target
            // may be built before the module exists.
            IAppMediator* mediator = PluginBase::GetAppMediator();
            return mediator ? mediator->GetSessionStatisticsModule() : nullptr;
        };
}

void CmdTargetSessionStatistics::OnTopPane()
{
    if (ISessionStatisticsModule* module = m_module())
        module->ToggleTopPane();
}

void CmdTargetSessionStatistics::OnBottomPane()
{
    if (ISessionStatisticsModule* module = m_module())
        module->ToggleBottomPane();
}

void CmdTargetSessionStatistics::OnUpdateTopPane(CmdUI* ui)
{
    const ISessionStatisticsModule* module = m_module();
    // The button stays enabled without a module; it is then shown unchecked and a click does
    // nothing.
    ui->Enable(true);
    ui->SetCheck(module && module->IsTopPaneVisible() ? 1 : 0);
}

void CmdTargetSessionStatistics::OnUpdateBottomPane(CmdUI* ui)
{
    const ISessionStatisticsModule* module = m_module();
    ui->Enable(true);
    ui->SetCheck(module && module->IsBottomPaneVisible() ? 1 : 0);
}

void CmdTargetSessionStatistics::OnFontLarger()
{
    ChangeFont(IDisplayOptionsModule::kFontLarger);
}

void CmdTargetSessionStatistics::OnFontSmaller()
{
    ChangeFont(IDisplayOptionsModule::kFontSmaller);
}

void CmdTargetSessionStatistics::OnFontRestore()
{
    ChangeFont(ObjectWithStyle::kAutomatic);
}

void CmdTargetSessionStatistics::ChangeFont(int value)
{
    // A dynamic_cast of a null pointer gives null, so the one test below covers both a missing
    // module and one that is not an ObjectWithStyle.
    auto* module = dynamic_cast<ObjectWithStyle*>(m_module());
    if (!module)
        return;
    // A part is changed, applied and announced before the next one is touched, so one click sends
    // five style notifications.
    for (const auto& [part, parameter] : kFontParts) {
        module->ChangeDSParam(part, parameter, value);
        module->ApplyDSParam();
        module->ForceStyleChangedNotification();
    }
}
