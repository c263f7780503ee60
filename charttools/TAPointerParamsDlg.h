#pragma once
#include "platform/modules/indicators/PtrDescription.h"
#include "platform/ui/Dialog.h"

#include <string>
#include <vector>

class PtrParams;

// The indicator-parameters dialog, laid out in code from the kind's
// description: the indicator's name in the title, one labelled edit per
// parameter with its range, OK and Anuluj. OK takes the values only when
// each is a number, whole where the parameter is, and inside its range;
// else it tells why and focuses that edit. It never clamps what was typed.
class TAPointerParamsDlg : public Dialog {
public:
    static constexpr unsigned kFirstEditId = 1000;

    TAPointerParamsDlg(Wnd* parent, const PtrParams& params);

    // Runs the dialog over `parent` and, on OK, writes the values into
    // `params`; false (untouched) on Anuluj or for an unknown kind.
    static bool Edit(Wnd* parent, PtrParams& params);

    int DoModal() override;
    // The values, one per parameter; after OK those the user set.
    const std::vector<double>& GetValues() const { return m_values; }

protected:
    void DoDataExchange(DataExchange& exchange) override;

private:
    void BuildTemplate(const std::wstring& name);

    std::vector<PtrParameter> m_parameters;
    std::vector<double> m_values;
    DialogTemplate m_template;
};
