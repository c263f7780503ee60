/*
 * Keeps the settings groups in a map sorted by number, so walks don't depend on registration
 * order, and holds the iterator instantiation the header declares extern.
 */
#include "app/GeneralSettingsManager.h"

// The walk that the options dialog and the libraries use.
template class ConstIteratorInternalMap<GeneralSettingsManager, unsigned int,
                                        std::shared_ptr<GeneralSettingsGroupManagerBase>>;

GeneralSettingsManager::CConstIterator::CConstIterator(const GeneralSettingsManager& owner) : ConstIterator(owner)
{
    // Places the walk on the first group right at construction.
    First();
}

bool GeneralSettingsManager::RegisterGroup(std::shared_ptr<GeneralSettingsGroupManagerBase> manager)
{
    if (!manager)
        return false;
    const unsigned int number = manager->GetGroupNumber();
    return m_groups.emplace(number, std::move(manager)).second;
}
