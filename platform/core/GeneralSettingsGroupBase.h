#pragma once
#include "platform/core/GeneralSettingsParametersContainer.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

class GeneralSettingsGroupManagerBase;
class Settings;

// One entry of the options dialog, filled by a settings-group manager: the
// group's own parameters read from its settings source node, and pages that
// groups sharing one entry add. The group owns the trees it edits, so a
// manager may refill it (restore defaults) at any time.
class GeneralSettingsGroupBase {
public:
    GeneralSettingsGroupBase();
    virtual ~GeneralSettingsGroupBase();
    GeneralSettingsGroupBase(const GeneralSettingsGroupBase&) = delete;
    GeneralSettingsGroupBase& operator=(const GeneralSettingsGroupBase&) = delete;

    // A page that a group of the shared entry adds.
    struct Page {
        std::shared_ptr<GeneralSettingsParametersContainer> parameters;
        std::shared_ptr<Settings> node;                     // null for a page without its own tree
        GeneralSettingsGroupManagerBase* manager = nullptr; // saves the node; not owned
        bool changed = false;
    };

    const std::wstring& GetName() const { return m_name; }
    virtual void SetName(const std::wstring& name) { m_name = name; }

    // The node the group's parameters edit; the group is named after its
    // display name.
    void SetSettingsSourceNode(std::shared_ptr<Settings> node);
    const std::shared_ptr<Settings>& GetSettingsSourceNode() const { return m_sourceNode; }
    void SetGroupManager(GeneralSettingsGroupManagerBase* manager) { m_manager = manager; }
    GeneralSettingsGroupManagerBase* GetGroupManager() const { return m_manager; }

    // The group's own parameters.
    GeneralSettingsParametersContainer& Parameters() { return m_parameters; }
    const GeneralSettingsParametersContainer& Parameters() const { return m_parameters; }

    virtual void AddPage(std::shared_ptr<GeneralSettingsParametersContainer> parameters);
    virtual void AddPage(std::shared_ptr<GeneralSettingsParametersContainer> parameters,
                         std::shared_ptr<Settings> node, GeneralSettingsGroupManagerBase* manager);
    std::size_t GetPagesCount() const { return m_pages.size(); }
    const Page& GetPage(std::size_t index) const { return m_pages[index]; }
    void SetPageChanged(std::size_t index) { m_pages[index].changed = true; }

    // Drops the parameters, the pages and the source node; keeps the name
    // and the manager.
    virtual void ResetContent();
    // Saves the changed pages through their managers and clears their marks.
    // False when a save failed (the others are still saved).
    bool SaveSubgrupsNodes();
    // Refills every page from its manager's factory defaults and marks the
    // pages changed, so that the next SaveSubgrupsNodes writes them all.
    void LoadSubgroupsFabricSettings();

private:
    std::wstring m_name;
    std::shared_ptr<Settings> m_sourceNode;
    GeneralSettingsGroupManagerBase* m_manager = nullptr;
    GeneralSettingsParametersContainer m_parameters;
    std::vector<Page> m_pages;
};
