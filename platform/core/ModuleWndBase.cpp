#include "platform/core/ModuleWndBase.h"

#include <atomic>

namespace {
std::atomic<bool> g_takeIntoAccountWndId{false};
}

void ModuleWndBase::SetTakeIntoAccountWndId(bool takeIntoAccount)
{
    g_takeIntoAccountWndId.store(takeIntoAccount);
}

bool ModuleWndBase::IsTakeIntoAccountWndId() { return g_takeIntoAccountWndId.load(); }
