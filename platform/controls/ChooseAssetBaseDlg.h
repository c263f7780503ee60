#pragma once
#include "platform/core/Asset.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/EditCtrl.h"
#include "platform/ui/ListBoxCtrl.h"
#include "platform/ui/WindowMessages.h"

#include <list>
#include <memory>
#include <string>
#include <vector>

class ProviderBase;

// The instruments of one data provider to pick from: a search edit over a
// list sorted by ticker. Typing narrows the list to the tickers that start
// with the text, followed by the other instruments whose names contain it
// (case ignored), and selects the first. A double click asks the owner to go on by posting
// kChooseMessage to the parent; Enter, Esc and Tab are left to the owner.
class ChooseAssetBaseDlg : public Dialog {
public:
    static constexpr unsigned kTemplateId = 12400;
    static constexpr unsigned kSearchEditId = 12401;
    static constexpr unsigned kListId = 12402;
    static constexpr unsigned kChooseMessage = WM_APP + 1;

    explicit ChooseAssetBaseDlg(ProviderBase* provider);
    ~ChooseAssetBaseDlg() override;

    ProviderBase* GetProvider() const { return m_provider; }
    // A child of `parent` filling `area`, shown.
    bool CreatePage(Wnd* parent, const CRect& area);

    // False, with the reason for the user in `error`, when no instrument is
    // selected.
    virtual bool CheckSelection(std::wstring& error) const;
    // Appends the selected instruments.
    virtual void GetSelectedAssets(std::list<std::shared_ptr<Asset>>& assets) const;

    void SetSearchText(const std::wstring& text);
    // The instruments listed now, in list order.
    const std::vector<const Asset*>& GetShownAssets() const { return m_shown; }
    void FocusSearch();

    bool PreTranslateMessage(Msg& message) override;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(DataExchange& exchange) override;
    bool OnCommand(WParam wParam, LParam lParam) override;
    void OnSize(unsigned type, int cx, int cy) override;

private:
    void ApplyFilter();
    static bool TickerStartsWith(const Asset& asset, const std::wstring& upperText);
    static bool NameHolds(const Asset& asset, const std::wstring& upperText);
    static std::wstring ItemText(const Asset& asset);

    ProviderBase* m_provider;
    std::vector<Asset> m_assets;
    std::vector<const Asset*> m_shown;
    EditCtrl m_search;
    ListBoxCtrl m_list;
};
