/*
 * Holds the content of one options entry and passes its pages to and from their managers. Each
 * page has a changed mark: SaveSubgrupsNodes writes the marked pages, while
 * LoadSubgroupsFabricSettings has the managers rebuild them and marks the result for the next
 * save.
 */
#include "platform/core/GeneralSettingsGroupBase.h"

#include "platform/core/GeneralSettingsGroupManagerBase.h"
#include "platform/core/Settings.h"

#include <algorithm>

GeneralSettingsGroupBase::GeneralSettingsGroupBase() = default;

GeneralSettingsGroupBase::~GeneralSettingsGroupBase() = default;

void GeneralSettingsGroupBase::SetSettingsSourceNode(std::shared_ptr<Settings> node)
{
    m_sourceNode = std::move(node);
    // A null node leaves the previous name in place.
    if (m_sourceNode)
        SetName(m_sourceNode->GetDisplayName());
}

void GeneralSettingsGroupBase::AddPage(std::shared_ptr<GeneralSettingsParametersContainer> parameters)
{
    // Without a node and a manager the page has nothing to write: a save just clears its mark, and
    // restoring the defaults drops it.
    AddPage(std::move(parameters), nullptr, nullptr);
}

void GeneralSettingsGroupBase::AddPage(std::shared_ptr<GeneralSettingsParametersContainer> parameters,
                                       std::shared_ptr<Settings> node, GeneralSettingsGroupManagerBase* manager)
{
    m_pages.push_back(Page{std::move(parameters), std::move(node), manager, false});
}

void GeneralSettingsGroupBase::ResetContent()
{
    m_parameters.RemoveAllParameters();
    m_pages.clear();
    m_sourceNode.reset();
}

bool GeneralSettingsGroupBase::SaveSubgrupsNodes()
{
    bool ok = true;
    for (Page& page : m_pages) {
        if (!page.changed)
            continue;
        // A page that did not save stays marked, so the next save tries it again.
        if (page.manager && page.node && !page.manager->SaveGroup(*page.node)) {
            ok = false;
            continue;
        }
        page.changed = false;
    }
    return ok;
}

void GeneralSettingsGroupBase::LoadSubgroupsFabricSettings()
{
    // The managers refill their pages; a page that no manager made cannot be
    // read again and goes.
    std::vector<GeneralSettingsGroupManagerBase*> managers;
    // Each manager is noted once, in the order of its first page, so that it refills the group
    // once: pages of A, A and B give A and B.
    for (const Page& page : m_pages) {
        if (page.manager && std::find(managers.begin(), managers.end(), page.manager) == managers.end())
            managers.push_back(page.manager);
    }
    // Must come after the loop above, since the pages hold the manager pointers.
    m_pages.clear();
    for (GeneralSettingsGroupManagerBase* manager : managers)
        manager->CreateGroup(*this, false);
    // AddPage creates pages unmarked, so without this the next save would skip the restored
    // defaults.
    for (Page& page : m_pages)
        page.changed = true;
}
