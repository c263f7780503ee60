/*
 * Builds, edits, stores and describes one comparison of two operands, and keeps the argument
 * registry's use counts in step with what the operands hold. Taking up an argument increments its
 * count and keeps the returned entry for quick reading; replacing, deactivating, assigning over or
 * destroying it gives the use back. The registry is reached only through Registry(), which looks
 * the module up afresh and may answer null, so callers check it. Unserialize puts stored arguments
 * in through SetOperandArg, under the same keys that Serialize writes, so the key names of the two
 * must stay alike.
 */
#include "alerts/SimpleExpr.h"

#include "alerts/AlertLog.h"
#include "alerts/AlertModule.h"
#include "alerts/AlertTexts.h"
#include "alerts/AlertsListManager.h"
#include "alerts/Argument.h"
#include "alerts/ArgumentsListManager.h"
#include "platform/core/AlertExprArgSnapshot.h"
#include "platform/core/GeneratedAlertInfo.h"
#include "platform/core/PluginBase.h"
#include "platform/core/Settings.h"
#include "platform/core/SettingsSalvage.h"

#include <array>

namespace {

constexpr wchar_t kInvalidNode[] = L"Wyrażenie alertu: niepoprawny obiekt ustawień";

} // namespace

// The module pointer is only kept here. Later uses pass it through AlertModule::Live first, and a
// null answer means there is no registry to count in.
SimpleExpr::SimpleExpr(int alertId, int index) : m_alertId(alertId), m_index(index), m_module(AlertModule::Instance())
{
}

SimpleExpr::SimpleExpr(const SimpleExpr& other)
    : m_compareOperator(other.m_compareOperator),
      m_leftUpdated(other.m_leftUpdated),
      m_rightUpdated(other.m_rightUpdated),
      m_left(other.m_left),
      m_right(other.m_right),
      m_alertId(other.m_alertId),
      m_index(other.m_index),
      m_module(other.m_module)
{
    // The member copy brought along the other expression's entry pointer but no use of its own.
    // The count must go up once here, because the destructor will take it down once.
    TakeUse(m_left);
    TakeUse(m_right);
}

SimpleExpr& SimpleExpr::operator=(const SimpleExpr& other)
{
    // In a self-assignment, giving back the uses would reset the very descriptions that are about
    // to be copied.
    if (this == &other)
        return *this;
    // The old uses go back while m_module still names the module they were taken from; only
    // afterwards is the pointer replaced.
    GiveBackUse(m_left);
    GiveBackUse(m_right);
    m_module = other.m_module;
    m_left = other.m_left;
    m_right = other.m_right;
    m_compareOperator = other.m_compareOperator;
    m_leftUpdated = other.m_leftUpdated;
    m_rightUpdated = other.m_rightUpdated;
    m_alertId = other.m_alertId;
    m_index = other.m_index;
    // Taken last, once the descriptions and the module pointer are the new ones.
    TakeUse(m_left);
    TakeUse(m_right);
    return *this;
}

SimpleExpr::~SimpleExpr()
{
    GiveBackUse(m_left);
    GiveBackUse(m_right);
}

ArgumentsListManager* SimpleExpr::Registry() const
{
    AlertModule* module = AlertModule::Live(m_module);
    return module ? &module->GetArgumentsList() : nullptr;
}

void SimpleExpr::TakeUse(Operand& operand)
{
    // Dropped before the test, so that an empty operand or a missing registry leaves no borrowed
    // entry behind.
    operand.entry.reset();
    if (operand.argument.IsValid() && Registry())
        operand.entry = Registry()->IncrementArgumentInstanceCount(operand.argument);
}

// The operand's own pointer is released before the decrement, so it does not keep the entry alive
// when the registry lets go. The description is needed for the decrement and is therefore reset
// last; it is reset even when no registry answers.
void SimpleExpr::GiveBackUse(Operand& operand)
{
    operand.entry.reset();
    if (operand.argument.IsValid() && Registry())
        Registry()->DecrementArgumentInstanceCount(operand.argument);
    operand.argument.Reset();
}

// Entry() comes here when the kept pointer is null or its entry is detached. With no live module
// the operand keeps whatever pointer it had.
void SimpleExpr::FindEntry(Operand& operand)
{
    if (ArgumentsListManager* registry = Registry())
        operand.entry = registry->Find(operand.argument);
}

std::wstring SimpleExpr::GetOperatorName(unsigned code)
{
    // Indexed by ECmpOperator, so the order must follow the enum: code 3 gives "<=". Codes from 6
    // up, such as SubExpressionRecord::kNoOperator, give the error text.
    static const std::array<const wchar_t*, 6> names{L">", L">=", L"<", L"<=", L"==", L"!="};
    return code < names.size() ? names[code] : L"ECmpOperator error";
}

// IEEE comparisons turn round exactly (a NaN fails both ways alike).
bool SimpleExpr::AsLimit(const AlertExprArgDesc& argument, const Argument* entry, double& limit, unsigned& op) const
{
    // An equal description is not enough: the operand must hold the very entry the caller reads,
    // or the limit would be tested against another entry's value.
    const auto readsArgument = [&](const Operand& o) {
        return !o.constant.IsConstant() && Uses(o, argument) && o.entry.get() == entry;
    };
    // Two constants or two arguments match neither branch and answer false, since there is no
    // single limit to give.
    if (readsArgument(m_left) && m_right.constant.IsConstant()) {
        limit = m_right.constant.GetValue();
        op = m_compareOperator;
        return true;
    }
    if (readsArgument(m_right) && m_left.constant.IsConstant()) {
        // Indexed by the stored operator. For "5 < x" the operator is Less (2), turned[2] is
        // Greater, and the test becomes "x > 5". Equal and NotEqual stay as they are, and a code
        // out of range passes through unchanged, so that Holds still refuses it.
        static constexpr std::array<unsigned, 6> turned{Less, LessEqual, Greater, GreaterEqual, Equal, NotEqual};
        limit = m_left.constant.GetValue();
        op = m_compareOperator < turned.size() ? turned[m_compareOperator] : m_compareOperator;
        return true;
    }
    return false;
}

// Changes only the argument, its use and its entry. The constant and the updated flag stay as they
// were, so a caller that replaces a constant must also switch the constant off.
void SimpleExpr::SetOperandArg(const AlertExprArgDesc& description, EOperand which)
{
    Operand& operand = At(which);
    if (operand.argument.IsValid()) {
        // The same argument again keeps its use and entry, with no round trip through the
        // registry.
        if (operand.argument == description)
            return;
        GiveBackUse(operand);
    }
    // An invalid description is the way to clear an operand: the old use has already gone back
    // above.
    if (!description.IsValid() || !Registry())
        return;
    operand.entry = Registry()->IncrementArgumentInstanceCount(description);
    // Stored only when the registry gave an entry, so that a description is not held without a use
    // to give back later.
    if (operand.entry)
        operand.argument = description;
}

bool SimpleExpr::DeactivateArgUsage(const AlertExprArgDesc& description)
{
    bool dropped = false;
    // Both sides are looked at, since one argument may stand on both and then holds two uses.
    for (const EOperand which : {Left, Right}) {
        Operand& operand = At(which);
        if (operand.argument.IsValid() && operand.argument == description) {
            GiveBackUse(operand);
            // Otherwise an argument put here later would count as fresh before its first value
            // came.
            Updated(which) = false;
            dropped = true;
        }
    }
    return dropped;
}

// The new use is taken before the old one is given back, so an argument that
// stays the same is never unregistered in between. A source that refuses the
// new description leaves the operand empty rather than holding a description
// without a use.
void SimpleExpr::ChangeArgumentSourceId(unsigned oldId, unsigned newId)
{
    for (Operand* operand : {&m_left, &m_right}) {
        if (!operand->argument.IsValid() || operand->argument.GetBaseArgumentSourceID() != oldId || !Registry())
            continue;
        const AlertExprArgDesc previous = operand->argument;
        AlertExprArgDesc moved = previous;
        // Only the base source id moves; the extended id is carried over from the old description.
        moved.SetSeriesBasedArgumentSourceID(newId, previous.GetExtendedArgumentSourceID());
        operand->entry = Registry()->IncrementArgumentInstanceCount(moved);
        Registry()->DecrementArgumentInstanceCount(previous);
        operand->argument = operand->entry ? moved : AlertExprArgDesc();
    }
}

bool SimpleExpr::RemoveWhenUnsupported(const Operand& operand, int alertId, std::wstring& alertName)
{
    // An operand without an argument name, such as a constant, depends on no source and passes.
    if (operand.argument.GetArgumentName().empty() || AlertModuleBase::IsArgumentSourceAvailable(operand.argument))
        return true;
    AlertModule* module = AlertModule::Live(m_module);
    // The name is read before the alert is removed, while the module can still be asked for it
    // under this id. When both operands fail, the second call finds the name already filled in.
    if (alertName.empty() && module)
        alertName = module->GetAlertStringParam(AlertsListManager::ParamName, alertId);
    if (module)
        module->RemoveAlert(alertId);
    return false;
}

bool SimpleExpr::CheckArgumentSources(int alertId)
{
    std::wstring alertName;
    // Both calls are made before the results are joined. Writing them directly around && would
    // skip the right operand once the left had failed.
    const bool leftOffered = RemoveWhenUnsupported(m_left, alertId, alertName);
    const bool rightOffered = RemoveWhenUnsupported(m_right, alertId, alertName);
    const bool result = leftOffered && rightOffered;
    if (!result)
        AlertLog::AddLog(AlertLog::IncompleteRemoved, L" - " + alertName);
    return result;
}

void SimpleExpr::UpdateLinks(AlertsListManager& list) const
{
    for (const Operand* operand : {&m_left, &m_right})
        if (operand->argument.IsValid())
            list.UpdateLink(operand->argument, m_alertId);
}

void SimpleExpr::InsertSnapshots(GeneratedAlertInfo& info)
{
    // Each snapshot pairs the description with the value read at this moment, or 0.0 when no entry
    // can be found.
    for (Operand* operand : {&m_left, &m_right})
        if (operand->argument.IsValid())
            info.InsertSnapshot(std::make_shared<AlertExprArgSnapshot>(operand->argument, Value(*operand)));
}

void SimpleExpr::SerializeOperand(Settings& node, const Operand& operand, const wchar_t* constKey,
                                  const wchar_t* argKey) const
{
    // A constant wins over an argument. An empty operand writes neither key, which
    // UnserializeOperand reads back as empty without complaint.
    if (operand.constant.IsConstant())
        operand.constant.Serialize(node[constKey]);
    else if (operand.argument.IsValid())
        operand.argument.Serialize(node[argKey]);
}

void SimpleExpr::Serialize(Settings& node) const
{
    if (!node.IsValid()) {
        PluginBase::LogError(kAlertsLogSource, L"SimpleExpr::Serialize", __LINE__, kInvalidNode);
        return;
    }
    SerializeOperand(node, m_left, L"LeftConstArg", L"LeftArgDescription");
    SerializeOperand(node, m_right, L"RightConstArg", L"RightArgDescription");
    node[L"CompareOperator"] = m_compareOperator;
}

std::wstring SimpleExpr::UnserializeOperand(const Settings& node, EOperand which, const wchar_t* constKey,
                                            const wchar_t* argKey, const Asset& asset,
                                            const std::vector<Asset>& sortedAssets)
{
    Operand& operand = At(which);
    // When the constant's key is present, the argument's key is not looked at.
    if (const Settings& constant = node[constKey]; constant.IsValid())
        return operand.constant.Unserialize(constant) && !SettingsSalvage::HoldsSpoiltName(constant) ? L"" : L"próg";
    const Settings& stored = node[argKey];
    if (!stored.IsValid())
        return {};
    AlertExprArgDesc description;
    const bool read = description.Unserialize(stored, asset, sortedAssets) && !SettingsSalvage::HoldsSpoiltName(stored);
    // Switched off first, because Value and Read prefer a constant and would pass over the
    // argument. The updated flag is cleared so that the loaded argument waits for a value of its
    // own.
    operand.constant.SetConstant(false);
    Updated(which) = false;
    SetOperandArg(description, which);
    // An instrument whose name a bad byte spoilt is never found again: the
    // alert could never fire.
    const std::wstring& instrument = description.GetAsset().GetShortName();
    if (read && SettingsSalvage::IsSpoilt(instrument))
        return L"instrument „" + instrument + L"”";
    return read ? L"" : L"argument";
}

std::vector<std::wstring> SimpleExpr::Unserialize(const Settings& node, const Asset& asset,
                                                  const std::vector<Asset>& sortedAssets)
{
    if (!node.IsValid()) {
        PluginBase::LogError(kAlertsLogSource, L"SimpleExpr::Unserialize", __LINE__, kInvalidNode);
        return {};
    }
    std::vector<std::wstring> unread;
    // Left first: a braced list is evaluated in order.
    for (const std::wstring& part :
         {UnserializeOperand(node, Left, L"LeftConstArg", L"LeftArgDescription", asset, sortedAssets),
          UnserializeOperand(node, Right, L"RightConstArg", L"RightArgDescription", asset, sortedAssets)})
        if (!part.empty())
            unread.push_back(part);
    // A stored 6 is taken over as it is but lies above NotEqual (5), so it is reported, and Holds
    // answers false for it. A missing key leaves the operator unchanged and is reported too.
    const Settings& compare = node[L"CompareOperator"];
    if (compare.IsValid())
        m_compareOperator = static_cast<unsigned>(compare);
    else
        PluginBase::LogError(kAlertsLogSource, L"SimpleExpr::Unserialize", __LINE__,
                             L"Wyrażenie alertu: niepoprawny obiekt ustawień operatora porównania");
    // The expression's own operator would test another condition than the
    // user's, and one out of range none at all.
    if (!compare.HasValue() || m_compareOperator > NotEqual)
        unread.emplace_back(L"operator porównania");
    // The general text is added only when no part has been named, so that it does not repeat a
    // more exact complaint.
    if (unread.empty() && SettingsSalvage::HoldsSpoiltName(node))
        unread.emplace_back(kSpoiltSettingText);
    return unread;
}

void SimpleExpr::DescribeOperand(Operand& operand, bool withValues, std::wstring& text, std::wstring& sources)
{
    const AlertExprArgDesc& argument = operand.argument;
    // Chosen by the argument's name and not by the constant flag, so an empty operand prints its
    // constant's number.
    if (argument.GetArgumentName().empty()) {
        text += FormatNumberG(operand.constant.GetValue());
        return;
    }
    text += argument.GetArgumentName() + L" (" + argument.GetArgumentDescription() + L")    ";
    if (withValues)
        text += L"wartość: " + FormatNumberG(Value(operand)) + L"    ";
    sources += argument.GetSourceModuleName();
}

std::wstring SimpleExpr::Describe(bool leadingBreak, bool withValues)
{
    std::wstring text = leadingBreak ? L"\n\t" : L"";
    // Source names are gathered apart and appended at the end. Argument A described as "Kurs",
    // tested with ">" against a constant, gives "A (Kurs)    >  ", the number, then "  źródło: "
    // and the module's name.
    std::wstring sources = L"  źródło: ";
    DescribeOperand(m_left, withValues, text, sources);
    text += GetOperatorName(m_compareOperator) + L"  ";
    DescribeOperand(m_right, withValues, text, sources);
    return text + sources;
}

void SimpleExpr::LogAlertsState(std::wstring& out) const
{
    const auto dumpOperand = [&out](const Operand& operand) {
        if (!operand.argument.GetArgumentName().empty())
            operand.argument.LogAlertsState(out);
        else
            operand.constant.LogAlertsState(out);
    };
    out += L"\tLeftSide:\n";
    dumpOperand(m_left);
    out += L"\n\tRightSide:\n";
    dumpOperand(m_right);
}
