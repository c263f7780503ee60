/*
 * Builds the window in which one cloud alert is defined and turns its entries into a request for
 * the service. CreateIn makes the window and then its four parts; SetAlertDefinition fills them
 * from a copy of an alert, or for a new one. OnOK has ValidateAndBuild gather the entries, hands
 * the XML to the message manager and ends in PostClose, as OnCancel does. PostClose hides the
 * window and posts the message that destroys it, while m_keepAlive holds the object until
 * PostNcDestroy. A set m_editedAlert is what tells an edit from an addition.
 */
#include "cloud/CloudAlertDefinitionDlg.h"

#include "alerts/AlertModule.h"
#include "cloud/CloudAlertData.h"
#include "cloud/CloudAlertManager.h"
#include "cloud/CloudMessageManager.h"
#include "cloud/CloudManager.h"
#include "platform/core/DDDataSeriesAsset.h"
#include "platform/core/IAppMediator.h"
#include "platform/core/PluginBase.h"
#include "platform/core/QuickAddMessages.h"
#include "platform/res/ResourceManager.h"
#include "platform/ui/DialogNavigation.h"
#include "platform/ui/DialogStyles.h"
#include "platform/ui/InputState.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WindowStyles.h"

namespace {

// Pixels: the margin, the parts' heights and tops, the room for the buttons.
constexpr int kMargin = 9;
// The tops count from the top margin, not from the client edge. Buy runs from 76 to 76 + 65 = 141,
// sell from 143 to 208 and the properties from 210 to 370, so a changed height means moving the
// tops below it as well.
constexpr int kPartHeight = 65;
constexpr int kBuyTop = 76;
constexpr int kSellTop = 143;
constexpr int kPropTop = 210;
constexpr int kPropHeight = 160;
constexpr int kButtonsRoom = 45;
constexpr unsigned kCloseMessage = 0x0400 + 101;

const CloudAlertsGeneralSettingsBase& NewAlertDefaults()
{
    return CloudManager::Instance().GetCloudAlertsSettings();
}

// Without the alert module the name is a fixed one; ValidateAndBuild still looks it up among the
// existing alerts before it is used.
std::wstring NewAlertName()
{
    AlertModule* alerts = AlertModule::Instance();
    return alerts ? alerts->GenerateNewAlertName() : L"Alert (1)";
}

} // namespace

// The callbacks capture this and read both side parts when they run, so a part must not call them
// from its own constructor, while its siblings may not exist yet.
CloudAlertDefinitionDlg::CloudAlertDefinitionDlg(CloudAlertManager& manager)
    : m_manager(manager), m_assetSubDlg(std::make_shared<CloudAlertDefAssetSubDlg>()),
      m_buySubDlg(std::make_shared<CloudAlertKindSubDlg>(CloudAlertKindSubDlg::kBuySide, [this] { SidesChanged(); })),
      m_sellSubDlg(std::make_shared<CloudAlertKindSubDlg>(CloudAlertKindSubDlg::kSellSide, [this] { SidesChanged(); })),
      m_propSubDlg(std::make_shared<CloudAlertPropSubDlg>(
          [this] { return m_buySubDlg->IsSideChecked() && m_sellSubDlg->IsSideChecked(); }))
{
}

// By now the last shared_ptr is gone, so an OnDestroy run from here gets null from
// weak_from_this().lock() and cannot revive the object. It still calls the manager, which
// therefore has to outlive this window.
CloudAlertDefinitionDlg::~CloudAlertDefinitionDlg()
{
    if (GetSafeHwnd() != WndHandle{})
        DestroyWindow();
}

IGenericModule* CloudAlertDefinitionDlg::GetModule() const
{
    return &m_manager;
}

bool CloudAlertDefinitionDlg::CreateIn(Wnd* parent)
{
    if (!Create(kTemplate, parent))
        return false;
    // The parts are children of this window, so it has to exist first. If one of them fails, the
    // half-built window is destroyed and the caller gets false.
    if (!m_assetSubDlg->CreateIn(*this) || !m_buySubDlg->CreateIn(*this) || !m_sellSubDlg->CreateIn(*this) ||
        !m_propSubDlg->CreateIn(*this)) {
        DestroyWindow();
        return false;
    }
    for (Dialog* part : {static_cast<Dialog*>(m_assetSubDlg.get()), static_cast<Dialog*>(m_buySubDlg.get()),
                         static_cast<Dialog*>(m_sellSubDlg.get()), static_cast<Dialog*>(m_propSubDlg.get())})
        part->ShowWindow(SW_SHOW);
    m_propSubDlg->UpdateStartSideEnabled(false);
    // The keys start at the instrument, the first part.
    GotoDlgCtrl(DialogNavigation::NextTabStop(*m_assetSubDlg, nullptr, false));
    return true;
}

bool CloudAlertDefinitionDlg::OnInitDialog()
{
    CloudAlertDefinitionBaseDlg::OnInitDialog();
    // Registration needs the window's handle, hence here and not in the constructor; OnDestroy
    // revokes it.
    m_dropTarget.Register(*this, *this);
    UpdateLayout();
    return true;
}

void CloudAlertDefinitionDlg::ArrangeSubDialogs()
{
    const CRect client = GetClientRect();
    const int left = client.left + kMargin;
    const int top = client.top + kMargin;
    const int width = client.Width() - 2 * kMargin;
    // OnSize can arrive before the parts are created, so a part without a window is skipped.
    const auto place = [&](Dialog& part, int y, int height) {
        if (part.GetSafeHwnd() != WndHandle{})
            part.MoveWindow(left, y, width, height);
    };
    place(*m_assetSubDlg, top, kPartHeight);
    place(*m_buySubDlg, top + kBuyTop, kPartHeight);
    place(*m_sellSubDlg, top + kSellTop, kPartHeight);
    place(*m_propSubDlg, top + kPropTop, kPropHeight);
    // OK and Anuluj keep to the bottom-right corner.
    for (unsigned id : {static_cast<unsigned>(IDOK), static_cast<unsigned>(IDCANCEL)}) {
        Wnd* button = GetDlgItem(id);
        if (!button)
            continue;
        CRect rect = button->GetWindowRect();
        ScreenToClient(rect);
        // OK stands left of Anuluj by its own width plus 6. With a client width of 400 and buttons
        // 75 wide, Anuluj spans 316 to 391 and OK 235 to 310.
        const int right = id == IDOK ? client.right - kMargin - rect.Width() - 6 : client.right - kMargin;
        const int bottom = client.bottom - kMargin - 4;
        button->MoveWindow(right - rect.Width(), bottom - rect.Height(), rect.Width(), rect.Height());
    }
}

void CloudAlertDefinitionDlg::UpdateLayout()
{
    // The properties part is created last and sets the height, so until it has a window there is
    // nothing to fit to.
    if (m_propSubDlg->GetSafeHwnd() == WndHandle{})
        return;
    ArrangeSubDialogs();
    CRect props = m_propSubDlg->GetWindowRect();
    ScreenToClient(props);
    const CRect window = GetWindowRect();
    // MoveWindow takes the outer height, so caption and borders are added to the client height.
    // With the client top at 0 the properties end at 9 + 210 + 160 = 379, which makes a client
    // height of 424. The resize then brings OnSize, which moves the buttons to the new bottom.
    const int frameHeight = window.Height() - GetClientRect().Height();
    MoveWindow(window.left, window.top, window.Width(), props.bottom + kButtonsRoom + frameHeight);
}

void CloudAlertDefinitionDlg::OnSize(unsigned type, int cx, int cy)
{
    CloudAlertDefinitionBaseDlg::OnSize(type, cx, cy);
    ArrangeSubDialogs();
}

// Conditions tied to a data series take their decimals from the instrument now in the asset part,
// so that instrument has to be set before this is called.
int CloudAlertDefinitionDlg::PrecisionOf(int itemType) const
{
    const int series = CloudAlertKindSubDlg::SeriesOfCondition(itemType);
    return series < 0 ? CloudAlertKindSubDlg::FixedPrecision(itemType) : m_assetSubDlg->GetPrecisionOfSeries(series);
}

// For a new alert the side parts reset nothing but their operators, so that path counts on a
// freshly created window.
void CloudAlertDefinitionDlg::SetAlertDefinition(const std::shared_ptr<CloudAlertData>& definition)
{
    m_assetSubDlg->EnableWindow(true);
    if (definition) {
        // A copy, so that dropping it on Cancel leaves the caller's alert as it was.
        m_editedAlert = std::make_shared<CloudAlertData>(*definition);
        m_assetSubDlg->ResetControl();
        // Has to come before the sides are filled, because PrecisionOf asks the asset part for
        // this instrument's decimals.
        m_assetSubDlg->SetInstrumentByIsin(m_editedAlert->isin);
        SetWindowText(m_editedAlert->name + L" " + ResourceManager::Instance().LoadString(kEditCaptionString));
    } else {
        m_editedAlert.reset();
        m_assetSubDlg->ResetControl();
    }
    const CloudAlertData* shown = m_editedAlert.get();
    m_buySubDlg->Fill(shown, shown ? PrecisionOf(shown->buyItemType) : 0);
    m_sellSubDlg->Fill(shown, shown ? PrecisionOf(shown->sellItemType) : 0);
    m_propSubDlg->Fill(shown, shown ? std::wstring() : NewAlertName(), NewAlertDefaults());
    // Filling a side sets its check box without running the callback, so the start side is brought
    // up to date here.
    SidesChanged();
}

void CloudAlertDefinitionDlg::SidesChanged()
{
    m_propSubDlg->UpdateStartSideEnabled(m_buySubDlg->IsSideChecked() && m_sellSubDlg->IsSideChecked());
}

void CloudAlertDefinitionDlg::ShowError(const std::wstring& text)
{
    if (IAppMediator* mediator = PluginBase::GetAppMediator())
        mediator->ShowMessage(L"", text, MB_ICONERROR);
}

// Checks run from the top part down and stop at the first fault. The result does not yet say which
// sides are enabled; OnOK adds that.
std::shared_ptr<CloudAlertData> CloudAlertDefinitionDlg::ValidateAndBuild(bool edit)
{
    auto definition = std::make_shared<CloudAlertData>();
    if (m_assetSubDlg->GetInstrumentText().empty()) {
        ShowError(L"Instrument nie został wybrany.");
        return nullptr;
    }
    definition->isin = m_assetSubDlg->GetIsinOfInstrumentText();
    if (definition->isin.empty()) {
        ShowError(L"Wpisano niepoprawną nazwę instrumentu.");
        return nullptr;
    }
    if (!m_buySubDlg->IsSideChecked() && !m_sellSubDlg->IsSideChecked()) {
        ShowError(L"Żaden alert kierunkowy nie został zdefiniowany.\n"
                  L"Przynajmniej jeden alert kierunkowy musi być zdefiniowany.\n");
        return nullptr;
    }
    struct SideTexts {
        const wchar_t* condition;
        const wchar_t* op;
        const wchar_t* value;
    };
    // Writes straight into the new definition's fields. An unchecked side passes without being
    // looked at and leaves its fields at their defaults. The 0 and -1 tested here are what the
    // side part returns when nothing is chosen.
    const auto checkSide = [](CloudAlertKindSubDlg& side, const SideTexts& texts, std::int32_t& itemType,
                              std::int32_t& op, double& value) {
        if (!side.IsSideChecked())
            return true;
        if ((itemType = side.GetSelectedCondition()) == 0) {
            ShowError(texts.condition);
            return false;
        }
        if ((op = side.GetSelectedOperator()) == -1) {
            ShowError(texts.op);
            return false;
        }
        if (!side.ParseValue(value)) {
            ShowError(texts.value);
            return false;
        }
        return true;
    };
    // The || stops at a faulty buy side, so the user gets one error box even when both sides are
    // wrong.
    if (!checkSide(*m_buySubDlg,
                   {L"Warunek alertu kupna nie został wybrany.", L"Operator alertu kupna nie został wybrany.",
                    L"Niepoprawnie ustawiona wartość alertu kupna."},
                   definition->buyItemType, definition->buyOperator, definition->buyValue) ||
        !checkSide(*m_sellSubDlg,
                   {L"Warunek alertu sprzedaży nie został wybrany.", L"Operator alertu sprzedaży nie został wybrany.",
                    L"Niepoprawnie ustawiona wartość alertu sprzedaży."},
                   definition->sellItemType, definition->sellOperator, definition->sellValue))
        return nullptr;
    const std::wstring name = m_propSubDlg->GetAlertName();
    if (name.empty()) {
        ShowError(L"Nie wprowadzono nazwy alertu.");
        return nullptr;
    }
    // An edited alert that keeps its name would be found as its own duplicate, so the lookup is
    // skipped then. Renaming "A" to "B" looks up "B"; a new alert is looked up in any case.
    const bool lookUp = !edit || !m_editedAlert || name != m_editedAlert->name;
    if (lookUp && m_manager.CheckIfAlertExist(name)) {
        ShowError(L"Istnieje już alert o nazwie \"" + name + L"\". Wprowadź inną nazwę alertu.");
        return nullptr;
    }
    const CloudAlertPropSubDlg::NotificationChoices choices = m_propSubDlg->GetNotificationChoices();
    definition->name = name;
    definition->notifications = choices.Bits();
    definition->once = choices.once;
    return definition;
}

void CloudAlertDefinitionDlg::OnOK()
{
    const bool edit = m_editedAlert != nullptr;
    const auto definition = ValidateAndBuild(edit);
    if (!definition)
        return;
    // Has to be set before the request is built from the definition.
    definition->buyEnabled = m_buySubDlg->IsSideChecked();
    definition->sellEnabled = m_sellSubDlg->IsSideChecked();
    const std::wstring xml = CloudAlertData::BuildRequestXml(*definition, edit);
    if (CloudMessageManager* messages = m_manager.GetMessageManager()) {
        if (edit)
            messages->EditAlert(xml, m_editedAlert->serverId);
        else
            messages->AddAlert(xml);
    }
    // Not earlier: EditAlert above still needs the server id from the copy, as the new definition
    // does not carry it.
    m_editedAlert.reset();
    PostClose();
}

void CloudAlertDefinitionDlg::OnCancel()
{
    m_editedAlert.reset();
    PostClose();
}

void CloudAlertDefinitionDlg::PostClose()
{
    // The manager lets go at once, so that the next opening is a fresh
    // window; this one lives until its posted close.
    m_keepAlive = weak_from_this().lock();
    // m_keepAlive has to be set before this call. If the manager held the last other reference,
    // the object would be deleted while PostClose is still running on it.
    m_manager.CloseAlertDefinitionDialog(*this);
    ShowWindow(SW_HIDE);
    PostMessage(kCloseMessage);
}

LResult CloudAlertDefinitionDlg::WindowProc(unsigned message, WParam wParam, LParam lParam)
{
    if (message == kCloseMessage) {
        // Destruction ends in PostNcDestroy, which may delete this object, so no member may be
        // touched after this call.
        DestroyWindow();
        return 0;
    }
    if (message == kQuickAddChosenMessage) {
        Asset chosen;
        if (IAppMediator* mediator = PluginBase::GetAppMediator())
            mediator->GetQuickAddSelectedAsset(chosen);
        // Without a mediator the asset stays empty and the instrument box keeps its content.
        if (!chosen.IsEmpty())
            m_assetSubDlg->SetAssetIntoControl(chosen);
        return 0;
    }
    return CloudAlertDefinitionBaseDlg::WindowProc(message, wParam, lParam);
}

// An object of another kind is ignored, yet the drop is still reported as handled.
bool CloudAlertDefinitionDlg::ProcessDroppedObject(std::unique_ptr<DDBaseDataObject> object, CPoint /*point*/)
{
    if (const auto* instrument = dynamic_cast<const DDDataSeriesAsset*>(object.get()))
        m_assetSubDlg->SetAssetIntoControl(instrument->GetAsset());
    return true;
}

// Caught before the focused control sees the key, so Insert works from the parts' controls too.
// The choice comes back later as kQuickAddChosenMessage, handled in WindowProc.
bool CloudAlertDefinitionDlg::PreTranslateMessage(Msg& message)
{
    if (message.message == WM_KEYDOWN && message.wParam == VK_INSERT) {
        if (IAppMediator* mediator = PluginBase::GetAppMediator())
            mediator->ShowQuickAddInstrumentForOrdersSheet(InputState::GetCursorPos(), 0, this);
        return true;
    }
    return CloudAlertDefinitionBaseDlg::PreTranslateMessage(message);
}

void CloudAlertDefinitionDlg::OnDestroy()
{
    // Covers a destruction that did not start in PostClose, such as the parent window going away:
    // the manager may let go of its reference below while this method is still running.
    if (!m_keepAlive)
        m_keepAlive = weak_from_this().lock();
    m_dropTarget.Revoke();
    // After PostClose this is the second call for the same window, so the manager has to accept a
    // repeated one.
    m_manager.CloseAlertDefinitionDialog(*this);
    CloudAlertDefinitionBaseDlg::OnDestroy();
}

// The reference moves into a local, so m_keepAlive is already empty when the object is deleted at
// the closing brace.
void CloudAlertDefinitionDlg::PostNcDestroy()
{
    // Last: this may delete the window.
    std::shared_ptr<CloudAlertDefinitionDlg> self = std::move(m_keepAlive);
}
