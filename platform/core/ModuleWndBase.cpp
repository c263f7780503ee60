#include "platform/core/ModuleWndBase.h"

#include <atomic>
#include <map>

namespace {
std::atomic<bool> g_takeIntoAccountWndId{false};

// Module windows live on the UI thread only, so the handlers need no lock.
std::map<const void*, std::function<void(ModuleWndBase*)>>& DestroyHandlers()
{
    static std::map<const void*, std::function<void(ModuleWndBase*)>> handlers;
    return handlers;
}
}  // namespace

ModuleWndBase::~ModuleWndBase()
{
    for (const auto& [owner, handler] : DestroyHandlers())
        handler(this);
}

void ModuleWndBase::AddDestroyHandler(const void* owner, std::function<void(ModuleWndBase*)> handler)
{
    DestroyHandlers()[owner] = std::move(handler);
}

void ModuleWndBase::RemoveDestroyHandler(const void* owner) { DestroyHandlers().erase(owner); }

void ModuleWndBase::SetTakeIntoAccountWndId(bool takeIntoAccount)
{
    g_takeIntoAccountWndId.store(takeIntoAccount);
}

bool ModuleWndBase::IsTakeIntoAccountWndId() { return g_takeIntoAccountWndId.load(); }
