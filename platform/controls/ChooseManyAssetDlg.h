#pragma once
#include "platform/controls/ChooseAssetBaseDlg.h"
#include "platform/core/Asset.h"
#include "platform/core/AssetsGroupId.h"
#include "platform/ui/ComboBoxCtrl.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ListBoxCtrl.h"

#include <memory>
#include <set>
#include <vector>

class ProviderBase;

// The modal choice of many instruments: on the left the instruments of one
// provider (picked in the combo box; a search page of ChooseAssetBaseDlg)
// and, in mode kWithGroups, its market groups; on the right what is chosen.
// "Dodaj >" or a double click on the left adds, "< Usuń" or a double click
// on the right removes. OK writes the choice back into the two sets the
// dialog was given; Cancel leaves them.
class ChooseManyAssetDlg : public Dialog {
public:
    static constexpr unsigned kTemplateId = 12410;
    static constexpr unsigned kProviderComboId = 12411;
    static constexpr unsigned kGroupListId = 12413;
    static constexpr unsigned kAddId = 12414;
    static constexpr unsigned kRemoveId = 12415;
    static constexpr unsigned kChosenListId = 12416;
    static constexpr unsigned kGroupLabelId = 12417;
    static constexpr int kInstrumentsOnly = 0;
    static constexpr int kWithGroups = 1;

    // The providers come from the central object.
    ChooseManyAssetDlg(int mode, std::set<Asset>& assets, std::set<AssetsGroupId>& groups, Wnd* parent);
    ~ChooseManyAssetDlg() override;

    // Runs the dialog modally over the parent (when it is still a window);
    // true when the user confirmed the choice written into the two sets.
    static bool Choose(int mode, std::set<Asset>& assets, std::set<AssetsGroupId>& groups, Wnd* parent);

    void SelectProvider(int index);
    ChooseAssetBaseDlg* GetPage() const { return m_page.get(); }
    ListBoxCtrl& GetGroupList() { return m_groupList; }
    ListBoxCtrl& GetChosenList() { return m_chosenList; }
    // The selected group when the group list was used last, else the
    // instrument selected on the page.
    void AddSelected();
    void RemoveSelected();
    const std::set<Asset>& GetChosenAssets() const { return m_chosenAssets; }
    const std::set<AssetsGroupId>& GetChosenGroups() const { return m_chosenGroups; }

    bool PreTranslateMessage(Msg& message) override;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(DataExchange& exchange) override;
    bool OnCommand(WParam wParam, LParam lParam) override;
    LResult WindowProc(unsigned message, WParam wParam, LParam lParam) override;
    void OnOK() override;

private:
    void FillGroups();
    void FillChosen();

    const int m_mode;
    std::set<Asset>& m_assets;
    std::set<AssetsGroupId>& m_groups;
    std::set<Asset> m_chosenAssets;
    std::set<AssetsGroupId> m_chosenGroups;
    std::vector<ProviderBase*> m_providers;
    ProviderBase* m_provider = nullptr;
    std::unique_ptr<ChooseAssetBaseDlg> m_page;
    std::vector<AssetsGroupId> m_shownGroups;
    ComboBoxCtrl m_providerCombo;
    ListBoxCtrl m_groupList;
    ListBoxCtrl m_chosenList;
    bool m_groupsUsedLast = false;
};
