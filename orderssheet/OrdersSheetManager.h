#pragma once
#include "orderssheet/OSDlgsCollection.h"
#include "orderssheet/OrdersSheetSettings.h"
#include "platform/core/Asset.h"
#include "platform/core/IAlertArgumentSource.h"
#include "platform/core/IGenericModule.h"
#include "platform/core/ModuleDefaultStyle.h"
#include "platform/core/StyleBase.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class DataForConnectedWindow;
class GeneralSettingsGroupManagerBase;
class IOrdersSheetWindow;
class OrdersSheetAssetInstance;
class OrdersSheetGeneralSettingsGroup;
class OrderSheetMainDlg;
struct CRect;

// The orders-sheet module: its names and files, the module's default
// settings and template group, the sheet windows that show no instrument
// yet and one instance (receiver, thread, data sets) per instrument shown.
// It offers the sheet's columns as alert arguments and accepts their
// registration; it sends no values to the alerts module. UI thread only.
class OrdersSheetManager : public IGenericModule, public IAlertArgumentSource {
public:
    static constexpr wchar_t kModuleName[] = L"Arkusz zlecen";
    static constexpr wchar_t kFileExtension[] = L".v4sOS";
    static constexpr wchar_t kFileFilter[] =
        L"Pliki arkusza zleceń dla programu Valmoro4 (*.v4sOS)|*.v4sOS|"
        L"Pliki arkusza zleceń z osadzonymi stylami (*.v4ssOS)|*.v4ssOS||";
    static constexpr wchar_t kRootName[] = L"OrdersSheetObject";

    OrdersSheetManager();
    ~OrdersSheetManager() override;
    OrdersSheetManager(const OrdersSheetManager&) = delete;
    OrdersSheetManager& operator=(const OrdersSheetManager&) = delete;

    // IGenericModule
    std::wstring GetFileExtension() const override { return kFileExtension; }
    std::wstring GetSaveFileFilter(bool /*forOpening*/) const override { return kFileFilter; }
    std::wstring GetModuleName() const override { return kModuleName; }
    bool CanSaveWindow() const override { return true; }
    bool SaveWindowToFile(Wnd* window, const std::wstring& path, int flags, bool embedStyles) override;
    bool SaveWindowToV5File(Wnd* window, const std::wstring& path, int flags, bool embedStyles) override;
    // Flag 0 (the user opens a file) closes the other sheets first; a
    // desktop's windows (flag 1) join those already restored.
    bool OpenWindowFromFile(Wnd* parentView, const std::wstring& path, int flag) override;
    int GetFirstNamedWindowStyleId() const override;
    // The named sheet style of that id becomes the module's default style;
    // none: the one kept as "Domyślny", else a new one.
    void SetModuleStyle(int styleId) override;
    void CloseAllWindows();

    // IAlertArgumentSource
    void SendArgumentValues(std::shared_ptr<AlertExprArgList> values) override;
    void ForwardArgumentEvent(const AlertExprArgDesc& /*description*/) override {}
    bool IsArgumentSupported(const AlertExprArgDesc& /*description*/) override { return true; }
    bool RegisterArgument(const AlertExprArgDesc& /*description*/) override { return true; }
    void UnregisterArgument(const AlertExprArgDesc& /*description*/) override {}

    // The module defaults new windows copy, read from the template first.
    OrdersSheetSettings& GetModuleSettings() { return m_settings; }
    void LoadModuleSettingsFromTemplate();
    // "Pełny arkusz (F4)": hides the single sheet window when it is shown
    // (unless `force`), shows it when hidden, or makes one in `parentView`
    // (at `rect` when given).
    void ShowSheetWindow(Wnd* parentView, const CRect* rect, bool force);
    // Makes the instrument the current one and opens its sheet.
    void OpenSheetForAsset(const std::shared_ptr<Asset>& asset, Wnd* parentView);
    // The single sheet window exists and is shown.
    bool IsSheetWindowVisible() const;
    // A window not showing an instrument joins the module's own windows.
    void AddOwnWindow(IOrdersSheetWindow* window);
    // Deletes the window when it is one of the module's own; false otherwise.
    bool DeleteOwnWindow(IOrdersSheetWindow* window);
    // The smallest caption number from 1 up that no own window carries.
    int GetFirstFreeOwnNumber() const { return m_ownWindows.GetFirstFreeNumber(); }
    // Throws std::invalid_argument for a null window.
    void AttachWindowToAsset(const Asset& asset, IOrdersSheetWindow* window);
    void MoveWindowToAsset(const Asset& oldAsset, const Asset& newAsset, IOrdersSheetWindow* window);
    void DetachWindowFromAsset(const Asset& asset, IOrdersSheetWindow* window);
    // The only window of the only instance, else the first own window, else null.
    IOrdersSheetWindow* FindSingleSheetWindow() const;
    OrdersSheetAssetInstance* FindInstance(const Asset& asset) const;
    std::size_t GetInstanceCount() const { return m_instances.size(); }
    void CloseAll() { CloseAllWindows(); }

    IOrdersSheetWindow* GetLastWindow() const { return m_lastWindow; }
    void SetLastWindow(IOrdersSheetWindow* window) { m_lastWindow = window; }
    // The module style the shell chose (SetModuleStyle); before that, the
    // one kept as "Domyślny", else a new one.
    std::shared_ptr<StyleBase> GetDefaultStyle() const;
    static constexpr const wchar_t* kDefaultStyleName = ModuleDefaultStyle::kName;
    // How the sheet's style classes learn whether a style is being edited.
    void SetStyleEditModeQuery(std::function<bool()> query);

    std::shared_ptr<GeneralSettingsGroupManagerBase> GetSettingsGroup() const;
    std::shared_ptr<OrdersSheetGeneralSettingsGroup> GetTemplateGroup() const { return m_group; }
    // (window id, handle) of the own windows, then of every instance's.
    void CollectWindowIds(std::vector<std::pair<int, WndHandle>>& ids) const;
    // The same windows as entries of the list quote tables link to.
    void CollectWindowIds(std::vector<std::shared_ptr<DataForConnectedWindow>>& data) const;

private:
    // A new window from the module settings (and the template, when there
    // is one) in the view; null when it could not be made.
    OrderSheetMainDlg* MakeWindow(Wnd* parentView, const CRect* rect);
    void DropInstanceIfEmpty(const Asset& asset, bool empty);
    void InstallStyleEnvironment();

    OrdersSheetSettings m_settings;
    std::shared_ptr<OrdersSheetGeneralSettingsGroup> m_group;
    OSDlgsCollection m_ownWindows;
    std::map<Asset, std::shared_ptr<OrdersSheetAssetInstance>> m_instances;
    IOrdersSheetWindow* m_lastWindow = nullptr;
    static std::shared_ptr<StyleBase> KeptOrNewDefaultStyle();

    mutable std::shared_ptr<StyleBase> m_defaultStyle;
};
