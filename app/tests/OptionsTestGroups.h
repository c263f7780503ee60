/*
 * Supplies options tests with a settings group that needs no program files, and with helpers that
 * edit a property grid by caption. CreateGroup builds parameters over a node made from one of the
 * group's two trees; SaveGroup later takes an edited tree back, and tests read the outcome through
 * Current, CurrentCount and saves.
 */
#pragma once
#include "app/GeneralSettingsManager.h"
#include "platform/core/GeneralSettingsGroupBase.h"
#include "platform/core/GeneralSettingsParametersContainer.h"
#include "platform/core/Settings.h"
#include "platform/core/SettingsWrapper.h"
#include "platform/kit/PropertyGrid.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// Settings groups kept in memory for the options dialog's tests: a
// factory tree and a current tree; a save stores the tree given as the
// current one and counts. Given a file, a save also writes it as the
// program's groups do, and a failed write fails the save.
class OptionsTestGroup : public GeneralSettingsGroupManagerBase {
public:
    OptionsTestGroup(unsigned number, int kind, std::wstring name, int factoryValue)
        : m_number(number), m_kind(kind), m_name(std::move(name))
    {
        // Both trees start equal, so fromCurrent makes no difference until a save succeeds.
        m_factory = Make(factoryValue);
        m_current = m_factory;
    }

    void CreateGroup(GeneralSettingsGroupBase& group, bool fromCurrent) override
    {
        auto node = std::make_shared<Settings>(fromCurrent ? m_current : m_factory);
        auto parameters = std::make_shared<GeneralSettingsParametersContainer>(m_name);
        // A group of kind kOwnEntryGroup takes the parameters into its own container; any other
        // kind gets them as a page, with this object passed along as the page's manager.
        GeneralSettingsParametersContainer& own = m_kind == kOwnEntryGroup ? group.Parameters() : *parameters;
        own.AddParameter((*node)[L"Count"]);
        own.AddParameter((*node)[L"Name"]);
        GeneralSettingsParametersContainer& sub = own.AddParameterWithSubParameters((*node)[L"Proxy"]);
        sub.AddParameter((*node)[L"Proxy"][L"Password"]);
        if (m_kind == kOwnEntryGroup)
            group.SetSettingsSourceNode(node);
        else
            group.AddPage(parameters, node, this);
    }
    bool SaveGroup(const Settings& node) override
    {
        // Counted before the write, so failed saves count too. With a current Count of 5, saving 7
        // to a file that cannot be written returns false, leaves saves at 1 and CurrentCount at 5.
        ++saves;
        if (!m_file.empty() && !GeneralSettingsGroupManagerBase::SaveGroup(node))
            return false;
        m_current = node;
        return true;
    }
    void SaveToFile(const std::wstring& path) { m_file = path; }
    int GetGroupKind() const override { return m_kind; }
    unsigned GetGroupNumber() const override { return m_number; }
    // The factory tree has no file, so its path is always empty.
    std::wstring GetSettingsFilePath(bool current) const override { return current ? m_file : std::wstring(); }
    std::wstring GetRootName() const override { return m_name; }

    const Settings& Current() const { return m_current; }
    int CurrentCount() const { return static_cast<int>(m_current[L"Count"]); }
    int saves = 0;

private:
    // The keys set here are the ones CreateGroup and CurrentCount look up, so they must change
    // together.
    Settings Make(int value) const
    {
        Settings root;
        SettingsWrapper(root).SetDisplayNameAndType(m_name, evtGroup);
        root[L"Count"] = value;
        SettingsWrapper(root[L"Count"]).SetDisplayNameAndType(L"Liczba", evtInt);
        root[L"Name"] = std::wstring(L"nazwa");
        SettingsWrapper(root[L"Name"]).SetDisplayNameAndType(L"Nazwa", evtText);
        SettingsWrapper(root[L"Proxy"]).SetDisplayNameAndType(L"Serwer", evtGroup);
        root[L"Proxy"][L"Password"] = std::wstring();
        SettingsWrapper(root[L"Proxy"][L"Password"]).SetDisplayNameAndType(L"Hasło", evtPassword);
        return root;
    }

    unsigned m_number;
    int m_kind;
    std::wstring m_name;
    Settings m_factory;
    Settings m_current;
    std::wstring m_file;
};

// The grid's item of that caption among the rows shown.
inline PropertyGridItem* FindGridItem(PropertyGrid& grid, const std::wstring& caption)
{
    for (PropertyGridItem* row : grid.GetVisibleRows())
        if (row->GetCaption() == caption)
            return row;
    // This marks the test failed but lets it run on, so callers must handle the null.
    ADD_FAILURE() << "no item";
    return nullptr;
}

// Types a value into the item through the grid's in-place editor.
inline void EditGridItem(PropertyGrid& grid, const std::wstring& caption, const std::wstring& value)
{
    PropertyGridItem* item = FindGridItem(grid, caption);
    // A failed ASSERT leaves only this helper; the calling test continues with its next statement.
    ASSERT_NE(item, nullptr);
    grid.SetFocus();
    grid.SetSelectedItem(item);
    // BeginEdit names no item, so the selection has to come first, and the editor is used only
    // once it has succeeded.
    ASSERT_TRUE(grid.BeginEdit());
    grid.GetInplaceEditor()->SetWindowText(value);
    grid.EndEdit(true);
}
