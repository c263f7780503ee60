#pragma once
#include "commands/CmdTargetBase.h"
#include "platform/modules/chart/FormationType.h"

#include <span>

class CmdUI;
class FormationTab;

// Base of the command targets of a selected drawing's tab: the handler
// bodies their maps share, driven by each target's tables of boolean
// switches and number edits. The targets keep no state; every handler
// reads the active chart's active drawing anew.
class CmdTargetFormationBase : public CmdTargetBase {
public:
    // A check box or button that switches a boolean parameter.
    struct BoolParam {
        unsigned id;
        FormationParam::Type param;
    };
    // A number edit of a parameter.
    // The decimals of an edit's number unless it takes whole numbers only.
    static constexpr int kDefaultPrecision = 2;
    struct NumericEdit {
        unsigned id;
        FormationParam::Type param;
        // The group the edit sits in; 0: the selected tab's settings group.
        unsigned groupId;
        // The most decimals shown (trailing zeros dropped), as a user types
        // the number.
        int precision;
        // Stored as a whole number of records (truncated toward zero).
        bool wholeNumber;
        // Disabled without an active drawing; else shown all the same.
        bool needsActiveFormation;
        // Meaningless for the Raff regression channel.
        bool needsDeviationChannel;
    };

protected:
    CmdTargetFormationBase(std::span<const BoolParam> bools, std::span<const NumericEdit> edits)
        : m_bools(bools), m_edits(edits)
    {
    }

    void OnToggleBoolParam(unsigned id);
    void OnUpdateBoolParam(CmdUI* ui);
    void OnNumericEditExecute(unsigned id, NotifyHeader* header, LResult* result);
    void OnUpdateNumericEdit(CmdUI* ui);
    void OnUpdateEnableIfActive(CmdUI* ui);
    // The ribbon's selected tab when it is a drawing's tab.
    static FormationTab* SelectedFormationTab();

private:
    const BoolParam* FindBool(unsigned id) const;
    const NumericEdit* FindEdit(unsigned id) const;

    std::span<const BoolParam> m_bools;
    std::span<const NumericEdit> m_edits;
};
