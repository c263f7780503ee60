/*
 * Connects the theme list to the running program. Edition, modules and settings are asked of the
 * mediator anew on each call, and skins go to the frame. While the mediator, settings or frame is
 * missing, lookups through them answer 0 or null and changes are dropped silently.
 */
#include "app/ApplicationThemesHost.h"

#include "app/AppMediator.h"
#include "app/GlobalSettingsV4Plura.h"
#include "app/PulpitFrame.h"
#include "platform/core/StylesContainer.h"

// The list gets this host while it is still being built and m_frame is not yet set, so its
// constructor must not call back.
ApplicationThemesHost::ApplicationThemesHost() : m_themes(*this) {}

int ApplicationThemesHost::GetEditionCode() const
{
    const AppMediator* mediator = AppMediator::Instance();
    return mediator ? mediator->GetEditionCode() : 0;
}

int ApplicationThemesHost::FindStyleId(const std::wstring& styleName) const
{
    // A theme names a window style by GUID or name; 0 lets it fall back to
    // a plain id.
    return StylesContainer::Instance().FindStyle(styleName);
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
