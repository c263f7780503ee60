#pragma once
#include "cloud/CloudAlertDefAssetSubDlg.h"
#include "cloud/CloudAlertDefinitionBaseDlg.h"
#include "cloud/CloudAlertKindSubDlg.h"
#include "cloud/CloudAlertPropSubDlg.h"
#include "platform/core/DragAndDropDataProcess.h"
#include "platform/core/ODropTarget.h"

#include <memory>
#include <string>

class CloudAlertData;
class CloudAlertManager;

// "Definicja alertu w Chmurze" (dialog 1465): the instrument, the buy and
// the sell condition and the properties of one cloud alert, stacked. OK
// checks the entries, tells the first fault and stays, or queues the edit
// (or the addition) with the service and closes; Cancel closes. Every
// opening is a fresh window, owned by the cloud alert manager.
class CloudAlertDefinitionDlg : public CloudAlertDefinitionBaseDlg,
                                public DragAndDropDataProcess,
                                public std::enable_shared_from_this<CloudAlertDefinitionDlg> {
public:
    static constexpr unsigned kTemplate = 1465;
    static constexpr unsigned kEditCaptionString = 412;

    explicit CloudAlertDefinitionDlg(CloudAlertManager& manager);
    ~CloudAlertDefinitionDlg() override;

    // The window and its four parts, under `parent` (may be null).
    bool CreateIn(Wnd* parent);
    // Edits a copy of `definition`; none defines a new alert.
    void SetAlertDefinition(const std::shared_ptr<CloudAlertData>& definition);
    void UpdateLayout() override;
    // The definition the entries make, or none after telling the first
    // fault (no caption, an error box).
    virtual std::shared_ptr<CloudAlertData> ValidateAndBuild(bool edit);
    bool IsEditing() const { return m_editedAlert != nullptr; }
    // Hiding the window gives the entries up, as Cancel does.
    void Hide() { OnCancel(); }

    CloudAlertDefAssetSubDlg& GetAssetSubDlg() { return *m_assetSubDlg; }
    CloudAlertKindSubDlg& GetBuySubDlg() { return *m_buySubDlg; }
    CloudAlertKindSubDlg& GetSellSubDlg() { return *m_sellSubDlg; }
    CloudAlertPropSubDlg& GetPropSubDlg() { return *m_propSubDlg; }

    // ModuleWndBase.
    IGenericModule* GetModule() const override;
    std::wstring GetWindowName() const override { return GetWindowText(); }

    // DragAndDropDataProcess: a dropped instrument goes into the instrument box.
    bool ProcessDroppedObject(std::unique_ptr<DDBaseDataObject> object, CPoint point) override;
    // Insert opens the quick-add window for this window; the instrument
    // chosen there goes into the instrument box.
    bool PreTranslateMessage(Msg& message) override;

protected:
    bool OnInitDialog() override;
    void OnSize(unsigned type, int cx, int cy) override;
    void OnOK() override;
    void OnCancel() override;
    LResult WindowProc(unsigned message, WParam wParam, LParam lParam) override;
    void OnDestroy() override;
    void PostNcDestroy() override;

private:
    void ArrangeSubDialogs();
    void SidesChanged();
    // Closes the window once the current message is handled.
    void PostClose();
    static void ShowError(const std::wstring& text);
    // The precision a side's threshold is shown with.
    int PrecisionOf(int itemType) const;

    CloudAlertManager& m_manager;
    std::shared_ptr<CloudAlertDefAssetSubDlg> m_assetSubDlg;
    std::shared_ptr<CloudAlertKindSubDlg> m_buySubDlg;
    std::shared_ptr<CloudAlertKindSubDlg> m_sellSubDlg;
    std::shared_ptr<CloudAlertPropSubDlg> m_propSubDlg;
    ODropTarget m_dropTarget;
    std::shared_ptr<CloudAlertData> m_editedAlert;
    std::shared_ptr<CloudAlertDefinitionDlg> m_keepAlive;
};
