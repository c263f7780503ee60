/*
 * Keeps one shared Argument per description in a map, counts its uses, and asks the source module
 * when a count leaves or reaches zero. Values come in through StoreValue and are read back through
 * Find, which copies the shared pointer under the registry lock so that the entry can be read
 * after the lock is released. An entry left without uses is taken out by DropIfUnused, which
 * checks it again because another thread may have taken a use since.
 */
#include "alerts/ArgumentsListManager.h"

#include "alerts/AlertModule.h"
#include "platform/threading/SafeAutoLock.h"

ArgumentsListManager::ArgumentsListManager() : m_lock(L"ArgumentsListManager::argumentsLock") {}

// Needs m_lock held by the caller, so that a method can look an entry up and change it in one
// step.
std::shared_ptr<Argument> ArgumentsListManager::FindLocked(const AlertExprArgDesc& description) const
{
    const auto found = m_arguments.find(description);
    return found == m_arguments.end() ? nullptr : found->second;
}

std::shared_ptr<Argument> ArgumentsListManager::Find(const AlertExprArgDesc& description) const
{
    SAFE_AUTO_LOCK(m_lock, L"ArgumentsListManager::Find");
    return FindLocked(description);
}

// A replaced or removed entry is detached: its holders ask again.
std::shared_ptr<Argument> ArgumentsListManager::Register(const AlertExprArgDesc& description)
{
    SAFE_AUTO_LOCK(m_lock, L"ArgumentsListManager::Register");
    auto argument = std::make_shared<Argument>(description);
    auto& entry = m_arguments[description];
    if (entry)
        entry->Detach();
    entry = argument;
    return argument;
}

void ArgumentsListManager::Unregister(const AlertExprArgDesc& description)
{
    SAFE_AUTO_LOCK(m_lock, L"ArgumentsListManager::Unregister");
    const auto found = m_arguments.find(description);
    if (found == m_arguments.end())
        return;
    found->second->Detach();
    m_arguments.erase(found);
}

std::shared_ptr<Argument> ArgumentsListManager::IncrementArgumentInstanceCount(const AlertExprArgDesc& description)
{
    std::shared_ptr<Argument> argument;
    {
        SAFE_AUTO_LOCK(m_lock, L"ArgumentsListManager::IncrementArgumentInstanceCount");
        argument = FindLocked(description);
        if (!argument) {
            argument = std::make_shared<Argument>(description);
            m_arguments[description] = argument;
        }
        // The source is asked for a first use alone: from 0 uses it has to grant the argument,
        // from 1 the count just becomes 2.
        const bool granted = argument->InUse() || AlertModuleBase::RegisterArgumentAtSource(description);
        if (granted) {
            argument->IncrementInstanceCount();
            return argument;
        }
    }
    // Refused: an entry added above has to go again. This waits until the registry lock is
    // released, since DropIfUnused may take the alert list's lock first.
    DropIfUnused(description, argument);
    return nullptr;
}

void ArgumentsListManager::DecrementArgumentInstanceCount(const AlertExprArgDesc& description)
{
    std::shared_ptr<Argument> argument;
    {
        SAFE_AUTO_LOCK(m_lock, L"ArgumentsListManager::DecrementArgumentInstanceCount");
        argument = FindLocked(description);
        if (!argument || argument->DecrementInstanceCount() > 0)
            return;
        // Still under the lock, so that a first use on another thread cannot register at the
        // source between the count reaching 0 and this call, and then be unregistered by it.
        AlertModuleBase::UnregisterArgumentAtSource(description);
    }
    DropIfUnused(description, argument);
}

void ArgumentsListManager::DropIfUnused(const AlertExprArgDesc& description, const std::shared_ptr<Argument>& argument)
{
    const auto dropEntry = [&] {
        SAFE_AUTO_LOCK(m_lock, L"ArgumentsListManager::DropIfUnused");
        const auto found = m_arguments.find(description);
        // Nothing is dropped when the entry has gone already, when Register has put another object
        // in its place, or when a use was taken again.
        if (found == m_arguments.end() || found->second != argument || argument->InUse())
            return false;
        m_arguments.erase(found);
        return true;
    };
    if (m_owner)
        m_owner->GetAlertsList().RemoveLinkWhen(description, dropEntry);
    else
        dropEntry();
}

bool ArgumentsListManager::UpdateArgument(const AlertExprArgDesc& description, int precision, double value)
{
    return StoreValue(description, precision, value) != nullptr;
}

std::shared_ptr<Argument> ArgumentsListManager::StoreValue(const AlertExprArgDesc& description, int precision,
                                                           double value)
{
    SAFE_AUTO_LOCK(m_lock, L"ArgumentsListManager::UpdateArgument");
    auto argument = FindLocked(description);
    return argument && argument->StoreIfInUse(value, precision) ? argument : nullptr;
}

double ArgumentsListManager::ArgumentValue(const AlertExprArgDesc& description) const
{
    // The value is read after Find has released the registry lock; the shared pointer keeps the
    // argument alive even if its entry is erased meanwhile.
    const auto argument = Find(description);
    return argument ? argument->GetValue() : 0.0;
}

bool ArgumentsListManager::ArgumentInitialised(const AlertExprArgDesc& description) const
{
    const auto argument = Find(description);
    return argument && argument->Initialised();
}

int ArgumentsListManager::ArgumentPrecision(const AlertExprArgDesc& description) const
{
    const auto argument = Find(description);
    return argument ? argument->GetPrecision() : 0;
}

void ArgumentsListManager::Clear()
{
    SAFE_AUTO_LOCK(m_lock, L"ArgumentsListManager::Clear");
    for (const auto& [description, argument] : m_arguments)
        argument->Detach();
    m_arguments.clear();
}
