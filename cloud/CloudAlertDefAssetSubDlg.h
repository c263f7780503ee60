#pragma once
#include "cloud/CloudAlertAssetCtrl.h"
#include "cloud/CloudAlertDefSubDlgBase.h"
#include "platform/core/Asset.h"

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

class ProviderBase;

// The instrument part of the cloud alert definition (dialog 1466): the
// instrument box with its suggestions from the current provider's
// instruments, refreshed at every change of the text and walked with the
// arrows and page keys. Instruments without an ISIN are keyed by their
// short name, as the definitions hold them.
class CloudAlertDefAssetSubDlg : public CloudAlertDefSubDlgBase,
                                 public InstrumentNameRichEdit::IInstrumentNameValidator {
public:
    static constexpr unsigned kTemplate = 1466;
    static constexpr unsigned kAssetCtrl = 959;

    struct Hint {
        std::wstring display;   // "name\nmarket"
        std::size_t instrument; // index into the instruments
    };

    CloudAlertDefAssetSubDlg() : m_assetCtrl(this) {}

    bool CreateIn(Wnd& definitionDlg) { return CloudAlertDefSubDlgBase::CreateIn(kTemplate, definitionDlg); }

    std::wstring GetInstrumentText() const { return m_assetCtrl.GetWindowText(); }
    // The key of the instrument the text names (long name first, then short
    // name, exactly); empty when none does or there is no provider.
    std::wstring GetIsinOfInstrumentText() const;
    // Shows the first instrument of the current provider with that key.
    void SetInstrumentByIsin(const std::wstring& isin);
    void SetAssetIntoControl(const Asset& asset);
    // The decimals of a data series of the named instrument; -1 when unknown.
    int GetPrecisionOfSeries(int seriesId) const;
    // The box back in its untouched state, painting its hint.
    void ResetControl() { m_assetCtrl.Reset(); }
    CloudAlertAssetCtrl& GetAssetCtrl() { return m_assetCtrl; }
    const std::deque<Hint>& GetHints() const { return m_hints; }
    std::size_t GetSelectedHint() const { return m_selectedHint; }

    bool IsNameValid(const std::wstring& text) const override;

    // The suggestions for a typed text: every short and long name beginning
    // with it (any letter case) with its market, sorted by the upper-case
    // display text, one entry per display text.
    static std::deque<Hint> BuildHints(const std::vector<Asset>& instruments, const std::wstring& typed);

protected:
    bool OnInitDialog() override;
    void DoDataExchange(DataExchange& exchange) override;
    bool OnCommand(WParam wParam, LParam lParam) override;
    LResult WindowProc(unsigned message, WParam wParam, LParam lParam) override;
    void OnPaint(Graphics& graphics) override;

private:
    void RefreshHints();
    bool OnEditKeyDown(unsigned key);
    // The provider's instrument the text names, long name first.
    static const Asset* FindNamed(const std::vector<Asset>& instruments, const std::wstring& text);
    static ProviderBase* CurrentProvider();

    CloudAlertAssetCtrl m_assetCtrl;
    std::vector<Asset> m_instruments;
    std::deque<Hint> m_hints;
    std::size_t m_selectedHint = 0;
};
