/*
 * Holds one atomic pointer to the application's services and sends logging, messages and the UI
 * thread check through it. Init sets the pointer and NullifyAppMediator clears it; a call loads it
 * once and works with that copy, so clearing it meanwhile cannot make it null halfway. Without
 * services, log lines go to the standard error stream, ShowInfo does nothing and ShowMessage
 * returns -1.
 */
#include "platform/core/PluginBase.h"

#include "platform/core/IAppMediator.h"
#include "platform/util/TextHelper.h"

#include <iostream>

namespace {

std::atomic<IAppMediator*> g_mediator{nullptr};

using LogOperation = void (IAppMediator::*)(const std::wstring&, const std::wstring&, int,
                                            const std::wstring&);

// The member pointer picks the service's log method, so the three levels share one path. The level
// text is used only for the error stream.
void Log(LogOperation operation, const wchar_t* level, const std::wstring& source,
         const std::wstring& function, int line, const std::wstring& text)
{
    if (IAppMediator* mediator = g_mediator.load()) {
        (mediator->*operation)(source, function, line, text);
        return;
    }
    // Gives lines such as "ERROR Style Open(42): text", converted to UTF-8 as a whole.
    std::cerr << TextHelper::ToUtf8(std::wstring(level) + L" " + source + L" " + function + L"(" +
                                    std::to_wstring(line) + L"): " + text)
              << '\n';
}

}  // namespace

void PluginBase::Init(IAppMediator* mediator) { g_mediator.store(mediator); }

IAppMediator* PluginBase::GetAppMediator() { return g_mediator.load(); }

bool PluginBase::IsAppMediatorValid() { return g_mediator.load() != nullptr; }

void PluginBase::NullifyAppMediator() { g_mediator.store(nullptr); }

void PluginBase::LogInfo(const std::wstring& source, const std::wstring& function, int line,
                         const std::wstring& text)
{
    Log(&IAppMediator::LogInfo, L"INFO", source, function, line, text);
}

void PluginBase::LogWarning(const std::wstring& source, const std::wstring& function, int line,
                            const std::wstring& text)
{
    Log(&IAppMediator::LogWarning, L"WARNING", source, function, line, text);
}

void PluginBase::LogError(const std::wstring& source, const std::wstring& function, int line,
                          const std::wstring& text)
{
    Log(&IAppMediator::LogError, L"ERROR", source, function, line, text);
}

void PluginBase::ShowInfo(const std::wstring& caption, const std::wstring& text)
{
    if (IAppMediator* mediator = GetAppMediator())
        mediator->ShowInfo(caption, text);
}

int PluginBase::ShowMessage(const std::wstring& caption, const std::wstring& text, int type)
{
    IAppMediator* mediator = GetAppMediator();
    return mediator ? mediator->ShowMessage(caption, text, type) : -1;
}

bool PluginBase::CheckMainThreadCondition()
{
    IAppMediator* mediator = GetAppMediator();
    // Before Init this is false on the UI thread as well, as there is no thread id to compare
    // with.
    return mediator && mediator->GetMainThreadId() == std::this_thread::get_id();
}
