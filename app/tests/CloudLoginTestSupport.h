#pragma once
#include "app/AppMediator.h"
#include "app/tests/OffscreenTestSupport.h"
#include "cloud/CloudManager.h"
#include "cloud/CloudSettings.h"
#include "cloud/testing/CloudTestServer.h"
#include "platform/core/AppProfile.h"
#include "platform/core/ProviderBase.h"
#include "platform/net/CurlEasy.h"
#include "platform/ui/DialogStyles.h"
#include "platform/ui/WindowMessages.h"
#include "platform/util/TextHelper.h"

#include <gtest/gtest.h>

#include <string>

// The cloud work of a running program against the local test service.
namespace CloudLoginTestSupport {

constexpr unsigned kIdCloudAddress = 1004;
constexpr unsigned kIdCloudLogin = 1005;
constexpr unsigned kIdCloudPassword = 1006;

// Trusts the service's authority the way a person sets it:
// Profile.xml "Cloud"/"CaBundle".
inline void TrustAuthority(const std::string& authority)
{
    ASSERT_TRUE(AppProfile::WriteProfileString(L"Cloud", L"CaBundle", TextHelper::FromUtf8(authority)));
    CurlEasy::TrustTestAuthorityForLoopback(TextHelper::FromUtf8(authority));
    // The cloud manager lives as long as the process: one made by an
    // earlier run of the program here read an earlier profile.
    CloudManager::Instance().GetSettings().SetCaBundle(TextHelper::FromUtf8(authority));
}

// The login typed into the current provider's settings over `parent`;
// saving starts the cloud work.
inline void EnterLogin(QtUIHost& ui, Wnd* parent, const CloudTestServer& server)
{
    ProviderBase* provider = AppMediator::Instance()->GetCurrentProvider();
    ASSERT_NE(provider, nullptr);
    ScriptTimerWnd script(ui.GetLoop(),
                          {[&](Wnd& dialog) {
                               dialog.GetDlgItem(kIdCloudAddress)->SetWindowText(TextHelper::FromUtf8(server.BaseUrl()));
                               dialog.GetDlgItem(kIdCloudLogin)->SetWindowText(L"jan");
                               dialog.GetDlgItem(kIdCloudPassword)->SetWindowText(L"tajne");
                           },
                           [&](Wnd& dialog) { dialog.PostMessage(WM_COMMAND, IDOK); }});
    ASSERT_TRUE(script.Start(150));
    ASSERT_TRUE(provider->ShowSettingsDialog(parent));
}

} // namespace CloudLoginTestSupport
