/*
 * Turns the text of the instrument box into suggestions and, on request, into an instrument key or
 * a precision. The instruments are read once when the dialog opens, and each change of the text
 * rebuilds the hints from that list and hands the selected one to the box. The arrow and page keys
 * only move the selection within the hints. Lookups by name or key ask the current provider again,
 * so they do not depend on the list read at the start.
 */
#include "cloud/CloudAlertDefAssetSubDlg.h"

#include "cloud/CloudAlertData.h"
#include "platform/core/DSProp.h"
#include "platform/core/IAppMediator.h"
#include "platform/core/PluginBase.h"
#include "platform/core/ProviderBase.h"
#include "platform/ui/DialogStyles.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Pen.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/util/TextHelper.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

// No provider gives an empty list, which lets the callers search without a null check of their
// own.
std::vector<Asset> InstrumentsOf(const ProviderBase* provider)
{
    std::vector<Asset> instruments;
    if (provider)
        provider->GetAssets(instruments);
    return instruments;
}

std::wstring DisplayText(const std::wstring& name, const Asset& asset)
{
    return name + L"\n" + asset.GetMarket();
}

} // namespace

ProviderBase* CloudAlertDefAssetSubDlg::CurrentProvider()
{
    IAppMediator* mediator = PluginBase::GetAppMediator();
    return mediator ? mediator->GetCurrentProvider() : nullptr;
}

void CloudAlertDefAssetSubDlg::DoDataExchange(DataExchange& exchange)
{
    DDX_Control(exchange, kAssetCtrl, m_assetCtrl);
    CloudAlertDefSubDlgBase::DoDataExchange(exchange);
}

bool CloudAlertDefAssetSubDlg::OnInitDialog()
{
    CloudAlertDefSubDlgBase::OnInitDialog();
    m_assetCtrl.SetOwner(this);
    m_assetCtrl.Init([this](const Asset& asset) { SetAssetIntoControl(asset); });
    // The hints hold indexes into this vector, so they must be rebuilt whenever it is replaced.
    m_instruments = InstrumentsOf(CurrentProvider());
    // Building the hints now lets the arrow keys work before anything is typed.
    RefreshHints();
    return true;
}

std::deque<CloudAlertDefAssetSubDlg::Hint> CloudAlertDefAssetSubDlg::BuildHints(const std::vector<Asset>& instruments,
                                                                              const std::wstring& typed)
{
    const std::wstring prefix = TextHelper::ToUpper(typed);
    // Gives the upper-case name when it begins with the prefix and an empty string otherwise. An
    // empty prefix fits every name, so an empty box suggests all instruments.
    const auto keep = [&prefix](const std::wstring& name) {
        std::wstring upper = TextHelper::ToUpper(name);
        return upper.rfind(prefix, 0) == 0 ? upper : std::wstring();
    };
    // The map both sorts and removes duplicates. Typing "ab" with an instrument "ABC", long name
    // "Abacus", on market "M" gives two hints, "Abacus\nM" before "ABC\nM". When two instruments
    // share a display text, the later one replaces the earlier, index included.
    std::map<std::wstring, Hint> sorted;
    for (std::size_t index = 0; index < instruments.size(); ++index) {
        const Asset& asset = instruments[index];
        const std::wstring shortName = keep(asset.GetShortName());
        const std::wstring longName = keep(asset.GetLongName());
        if (!shortName.empty()) {
            const std::wstring display = DisplayText(asset.GetShortName(), asset);
            sorted[TextHelper::ToUpper(display)] = {display, index};
        }
        // A long name equal to the short one, letter case aside, would only produce the same key
        // again.
        if (!longName.empty() && longName != shortName) {
            const std::wstring display = DisplayText(asset.GetLongName(), asset);
            sorted[TextHelper::ToUpper(display)] = {display, index};
        }
    }
    std::deque<Hint> hints;
    for (auto& [key, hint] : sorted)
        hints.push_back(std::move(hint));
    return hints;
}

// Keeps the user's selection across a rebuild by its display text, since its position may have
// moved; if that text is gone, the first hint is selected. The selected index thus stays within
// the hints whenever there are any.
void CloudAlertDefAssetSubDlg::RefreshHints()
{
    // The old display text has to be copied before the hints are replaced.
    const std::wstring selected = m_hints.empty() ? std::wstring() : m_hints[m_selectedHint].display;
    m_hints = BuildHints(m_instruments, GetInstrumentText());
    m_selectedHint = 0;
    const auto kept = std::find_if(m_hints.begin(), m_hints.end(),
                                   [&selected](const Hint& hint) { return hint.display == selected; });
    if (!selected.empty() && kept != m_hints.end())
        m_selectedHint = static_cast<std::size_t>(kept - m_hints.begin());
}

bool CloudAlertDefAssetSubDlg::IsNameValid(const std::wstring& text) const
{
    // With nothing typed or no instruments to compare with, there is no ground for rejecting the
    // text.
    if (text.empty() || m_instruments.empty())
        return true;
    const std::wstring prefix = TextHelper::ToUpper(text);
    return std::any_of(m_instruments.begin(), m_instruments.end(), [&prefix](const Asset& asset) {
        return TextHelper::ToUpper(asset.GetShortName()).rfind(prefix, 0) == 0 ||
               TextHelper::ToUpper(asset.GetLongName()).rfind(prefix, 0) == 0;
    });
}

// Returns whether the key is one of the four that walk the hints; these count as handled even when
// there are no hints.
bool CloudAlertDefAssetSubDlg::OnEditKeyDown(unsigned key)
{
    int delta = 0;
    switch (key) {
    case VK_PRIOR: delta = -10; break;
    case VK_NEXT: delta = 10; break;
    case VK_UP: delta = -1; break;
    case VK_DOWN: delta = 1; break;
    default: return false;
    }
    if (m_hints.empty())
        return true;
    const long last = static_cast<long>(m_hints.size()) - 1;
    // The sum is made in signed long, so that stepping up from 0 gives -1 and not a huge index.
    // With four hints and index 2, Page Down gives 12, which is clamped to 3.
    m_selectedHint = static_cast<std::size_t>(std::clamp(static_cast<long>(m_selectedHint) + delta, 0L, last));
    m_assetCtrl.SetSuggestion(m_hints[m_selectedHint].display);
    return true;
}

bool CloudAlertDefAssetSubDlg::OnCommand(WParam wParam, LParam lParam)
{
    if (LoWord(wParam) == kAssetCtrl && HiWord(wParam) == EN_CHANGE) {
        // The hints are rebuilt first, because the suggestion is taken from the new list; an empty
        // list clears it.
        RefreshHints();
        m_assetCtrl.SetSuggestion(m_hints.empty() ? std::wstring() : m_hints[m_selectedHint].display);
        Invalidate();
        return true;
    }
    return CloudAlertDefSubDlgBase::OnCommand(wParam, lParam);
}

LResult CloudAlertDefAssetSubDlg::WindowProc(unsigned message, WParam wParam, LParam lParam)
{
    // The edit control reports its keys with this message; the answer is 1 for a walking key and 0
    // for any other.
    if (message == InstrumentNameRichEdit::GetEditKeyDownMessage())
        return OnEditKeyDown(static_cast<unsigned>(wParam)) ? 1 : 0;
    return CloudAlertDefSubDlgBase::WindowProc(message, wParam, lParam);
}

void CloudAlertDefAssetSubDlg::OnPaint(Graphics& graphics)
{
    CloudAlertDefSubDlgBase::OnPaint(graphics);
    PaintControlFrame(graphics, m_assetCtrl, 1);
}

// Compares exactly, letter case included, unlike the hints. All long names are tried before any
// short name, so a long name wins even over an earlier instrument's equal short name. The result
// points into the given vector and is valid only as long as that is.
const Asset* CloudAlertDefAssetSubDlg::FindNamed(const std::vector<Asset>& instruments, const std::wstring& text)
{
    if (text.empty())
        return nullptr;
    auto named = std::find_if(instruments.begin(), instruments.end(),
                              [&text](const Asset& asset) { return asset.GetLongName() == text; });
    if (named == instruments.end())
        named = std::find_if(instruments.begin(), instruments.end(),
                             [&text](const Asset& asset) { return asset.GetShortName() == text; });
    return named == instruments.end() ? nullptr : &*named;
}

std::wstring CloudAlertDefAssetSubDlg::GetIsinOfInstrumentText() const
{
    // A named local keeps the vector alive while the pointer found in it is used.
    const std::vector<Asset> instruments = InstrumentsOf(CurrentProvider());
    const Asset* named = FindNamed(instruments, GetInstrumentText());
    return named ? CloudAlertData::InstrumentKey(*named) : std::wstring();
}

void CloudAlertDefAssetSubDlg::SetInstrumentByIsin(const std::wstring& isin)
{
    const std::vector<Asset> instruments = InstrumentsOf(CurrentProvider());
    const auto found = std::find_if(instruments.begin(), instruments.end(),
                                    [&isin](const Asset& asset) { return CloudAlertData::InstrumentKey(asset) == isin; });
    // An unknown key leaves the box as it was.
    if (found != instruments.end())
        SetAssetIntoControl(*found);
}

void CloudAlertDefAssetSubDlg::SetAssetIntoControl(const Asset& asset)
{
    // The long name is preferred, in the same order as FindNamed searches; an instrument without
    // one is shown by its short name.
    const std::wstring& name = asset.GetLongName().empty() ? asset.GetShortName() : asset.GetLongName();
    m_assetCtrl.SetChosenText(DisplayText(name, asset));
    Invalidate();
}

int CloudAlertDefAssetSubDlg::GetPrecisionOfSeries(int seriesId) const
{
    ProviderBase* provider = CurrentProvider();
    const std::vector<Asset> instruments = InstrumentsOf(provider);
    const Asset* named = FindNamed(instruments, GetInstrumentText());
    if (!named)
        return -1;
    std::set<DSProp> series;
    // The provider cannot be null here: without one the list is empty and the method has already
    // returned -1.
    provider->GetAssetSeries(*named, series);
    for (const DSProp& prop : series)
        if (prop.GetSeriesID() == seriesId)
            return prop.GetPrecision();
    return -1;
}
