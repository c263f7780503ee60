#include "app/ApplicationThemesHost.h"

#include "app/AppMediator.h"
#include "app/GlobalSettingsV4Plura.h"
#include "app/PulpitFrame.h"

ApplicationThemesHost::ApplicationThemesHost() : m_themes(*this) {}

int ApplicationThemesHost::GetEditionCode() const
{
    const AppMediator* mediator = AppMediator::Instance();
    return mediator ? mediator->GetEditionCode() : 0;
}

int ApplicationThemesHost::FindStyleId(const std::wstring& /*styleName*/) const
{
    // Display styles by name arrive with the styles container; until then
    // a theme names its styles by id.
    return 0;
}

IGenericModule* ApplicationThemesHost::FindModuleByName(const std::wstring& name) const
{
    const AppMediator* mediator = AppMediator::Instance();
    return mediator ? mediator->FindModuleByName(name) : nullptr;
}

void ApplicationThemesHost::StoreApplicationStyle(const std::wstring& themeName)
{
    const AppMediator* mediator = AppMediator::Instance();
    if (const auto settings = mediator ? mediator->GetGlobalSettingsShared() : nullptr)
        settings->SetApplicationStyle(themeName);
}

void ApplicationThemesHost::ApplySkin(const std::wstring& skin, const std::wstring& resourceIni,
                                      const std::wstring& skinIni)
{
    if (m_frame)
        m_frame->ApplySkin(skin, resourceIni, skinIni);
}
