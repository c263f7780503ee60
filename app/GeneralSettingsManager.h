#pragma once
#include "platform/core/ConstIteratorInternalMap.h"
#include "platform/core/GeneralSettingsGroupManagerBase.h"

#include <map>
#include <memory>

// The registry of every settings group of the program, by group number; the
// options dialog shows the groups in number order.
class GeneralSettingsManager {
public:
    using GroupsMap = std::map<unsigned int, std::shared_ptr<GeneralSettingsGroupManagerBase>>;
    using ConstIterator = ConstIteratorInternalMap<GeneralSettingsManager, unsigned int,
                                                   std::shared_ptr<GeneralSettingsGroupManagerBase>>;

    // Walks the groups in number order, starting at the first.
    class CConstIterator : public ConstIterator {
    public:
        explicit CConstIterator(const GeneralSettingsManager& owner);
    };

    // Inserts the manager under its group number. A number registered before
    // keeps its first manager (false); a null manager is refused.
    bool RegisterGroup(std::shared_ptr<GeneralSettingsGroupManagerBase> manager);

private:
    friend ConstIterator;
    static const GroupsMap& InternalContainer(const GeneralSettingsManager& owner) { return owner.m_groups; }

    GroupsMap m_groups;
};

extern template class ConstIteratorInternalMap<GeneralSettingsManager, unsigned int,
                                               std::shared_ptr<GeneralSettingsGroupManagerBase>>;
