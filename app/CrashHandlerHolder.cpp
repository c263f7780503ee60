/*
 * Keeps at most one crash handler, replacing it whenever new texts arrive.
 */
#include "app/CrashHandlerHolder.h"

#include "app/AppVersion.h"
#include "app/CrashHandlerBase.h"

CrashHandlerHolder::CrashHandlerHolder(HandlerMaker maker) : m_maker(std::move(maker)) {}

CrashHandlerHolder::~CrashHandlerHolder()
{
    RemoveCrashHandler();
}

void CrashHandlerHolder::InstallCrashHandler(const std::wstring& user, const std::wstring& code)
{
    RemoveCrashHandler();
    m_handler = m_maker ? m_maker() : nullptr;
    if (!m_handler)
        return;
    // The texts must precede the install, which builds the report subject from them. The handler
    // is kept even when installing fails.
    m_handler->SetUserAndCode(user, code);
    m_handler->InstallHandler(GetAppVersionText());
}

void CrashHandlerHolder::RemoveCrashHandler()
{
    if (m_handler)
        m_handler->UninstallHandler();
    m_handler.reset();
}
