/*
 * Holds an alert as editable rows and copied properties, and writes them back after OK passes the
 * checks, apart from the sides' checked flags, which go in earlier. SetAlert fills both sides and
 * counts the arguments their rows use; replacing or removing an argument in a row goes through
 * UpdateArgumentUsage, so that the list and the associated argument keep up. Confirm runs its
 * checks in a fixed order, stops at the first failure, and otherwise stores, logs and resets.
 * Vanished arguments pass through a locked queue, while the rest of the state has no lock.
 */
#include "alerts/AlertDefinitionModel.h"

#include "alerts/AlertLog.h"
#include "alerts/AlertTexts.h"
#include "alerts/BLAlert.h"

#include <algorithm>
#include <utility>

namespace {

constexpr wchar_t kNoSideChecked[] = L"Przynajmniej jeden alert kierunkowy musi być zdefiniowany.\n";
constexpr wchar_t kEmptyRow[] = L"Nie wszystkie wybrane alerty kierunkowe zostały zdefiniowane poprawnie.\n";
constexpr wchar_t kBadCondition[] = L"Nieprawidłowy warunek alertu";
constexpr wchar_t kSourceGone[] = L"Co najmniej jedno źródło argumentu zostało zamknięte/zniszczone";

} // namespace

AlertDefinitionModel::AlertDefinitionModel(Services services) : m_services(std::move(services)) {}

void AlertDefinitionModel::SetAlert(std::shared_ptr<BLAlert> alert)
{
    Reset();
    m_alert = std::move(alert);
    if (!m_alert)
        return;
    m_associated = m_alert->GetAssociatedArg();
    m_props = m_alert->GetProps();
    FillSide(m_buy, m_alert->GetBuySide());
    FillSide(m_sell, m_alert->GetSellSide());
}

void AlertDefinitionModel::FillSide(AlertSideRows& rows, BLDirectAlert& side)
{
    rows.SetChecked(side.IsEnabled());
    // An operator other than Any reads as all expressions.
    rows.SetJoin(side.GetLogicOperator() != BLDirectAlert::Any ? AlertSideRows::AllExpressions
                                                                : AlertSideRows::AnyExpression);
    for (std::size_t i = 0; i < side.GetExpressionsCount(); ++i) {
        SubExpressionRecord row(m_nextRowId++, side.GetExpression(i), i);
        // Each operand counts separately, so an argument on both sides of one comparison is listed
        // once with a count of 2.
        for (const auto operand : {SubExpressionRecord::Left, SubExpressionRecord::Right})
            UpdateArgumentUsage({}, row.GetArgument(operand));
        rows.AddRow(std::move(row));
    }
    // A side without expressions still gets one row to edit, the same minimum that RemoveRow
    // keeps.
    if (rows.GetRows().empty())
        rows.AddRow(m_nextRowId++, 0);
}

void AlertDefinitionModel::Reset()
{
    // Neither m_nextRowId nor the vanished queue is reset: an id from the previous alert finds no
    // row in the next one, and a message already posted still has its entry.
    m_alert.reset();
    m_associated.Reset();
    m_buy.Clear();
    m_sell.Clear();
    m_arguments.clear();
    m_props = AlertProps();
    m_props.Name.clear();
    m_error = NoError;
    m_nameMarked = false;
    m_associatedMarked = false;
}

SubExpressionRecord* AlertDefinitionModel::Row(int sideNumber, std::uint64_t rowId)
{
    return Side(sideNumber).FindRow(rowId);
}

std::uint64_t AlertDefinitionModel::AddRow(int sideNumber, int position)
{
    return Side(sideNumber).AddRow(m_nextRowId++, position).GetId();
}

bool AlertDefinitionModel::RemoveRow(int sideNumber, std::uint64_t rowId)
{
    SubExpressionRecord* row = Row(sideNumber, rowId);
    if (!row || Side(sideNumber).GetRows().size() < 2)
        return false;
    // Copied before the row goes, because row points into the side and is no longer valid after
    // RemoveRow.
    const AlertExprArgDesc left = row->GetArgument(SubExpressionRecord::Left);
    const AlertExprArgDesc right = row->GetArgument(SubExpressionRecord::Right);
    Side(sideNumber).RemoveRow(rowId);
    UpdateArgumentUsage(left, {});
    UpdateArgumentUsage(right, {});
    return true;
}

void AlertDefinitionModel::SetOperator(int sideNumber, std::uint64_t rowId, unsigned compareOperator)
{
    if (SubExpressionRecord* row = Row(sideNumber, rowId); row && compareOperator < SubExpressionRecord::kNoOperator)
        row->SetOperator(compareOperator);
}

bool AlertDefinitionModel::DropArgument(int sideNumber, std::uint64_t rowId, SubExpressionRecord::EOperand operand,
                                        const AlertExprArgDesc& argument)
{
    SubExpressionRecord* row = Row(sideNumber, rowId);
    if (!row || !argument.IsValid())
        return false;
    const AlertExprArgDesc previous = row->SetArgument(operand, argument);
    UpdateArgumentUsage(previous, argument);
    if (operand == SubExpressionRecord::Left)
        Side(sideNumber).SetChecked(true);
    Side(sideNumber).ClearInvalidMarks();
    SetAssociatedArgIfNone(argument);
    return true;
}

bool AlertDefinitionModel::TypeConstant(int sideNumber, std::uint64_t rowId, const std::wstring& text)
{
    SubExpressionRecord* row = Row(sideNumber, rowId);
    const auto number = SubExpressionRecord::ParseNumber(text);
    if (!row || text.empty() || !number)
        return false;
    const AlertExprArgDesc previous = row->SetConstant(SubExpressionRecord::Right, number->value, number->precision);
    // SetConstant gives back the operand it replaced; if that was an argument's last use, the
    // argument leaves the list.
    UpdateArgumentUsage(previous, {});
    return true;
}

// The list counts each argument's uses by the rows; the associated argument
// follows a replacement, else falls back to the first entry.
void AlertDefinitionModel::UpdateArgumentUsage(const AlertExprArgDesc& oldArgument,
                                               const AlertExprArgDesc& newArgument)
{
    int position = -1;
    bool removed = false;
    if (oldArgument.IsValid()) {
        // Dropped onto itself, an argument keeps its count; going on would erase a sole use and
        // append it again at the end of the list.
        if (newArgument.IsValid() && newArgument == oldArgument)
            return;
        const auto found = std::find_if(m_arguments.begin(), m_arguments.end(),
                                        [&](const ArgumentEntry& entry) { return entry.argument == oldArgument; });
        if (found != m_arguments.end() && --found->count <= 0) {
            m_arguments.erase(found);
            removed = true;
        }
    }
    if (newArgument.IsValid()) {
        const auto found = std::find_if(m_arguments.begin(), m_arguments.end(),
                                        [&](const ArgumentEntry& entry) { return entry.argument == newArgument; });
        if (found != m_arguments.end()) {
            ++found->count;
            position = static_cast<int>(found - m_arguments.begin());
        } else {
            m_arguments.push_back({newArgument, 1});
            position = static_cast<int>(m_arguments.size()) - 1;
        }
    } else if (!m_arguments.empty()) {
        position = 0;
    }
    // With A used once, B twice and A associated, replacing A by a new C leaves B, C and position
    // 1, so C becomes associated; replacing A by a number gives position 0, so B does. An A with
    // uses left stays associated.
    if (removed && m_associated.IsValid() && oldArgument == m_associated) {
        m_associated.Reset();
        if (position >= 0)
            m_associated = m_arguments[static_cast<std::size_t>(position)].argument;
    }
}

void AlertDefinitionModel::SetAssociatedArgIfNone(const AlertExprArgDesc& argument)
{
    if (!m_associated.IsValid())
        m_associated = argument;
}

std::vector<std::wstring> AlertDefinitionModel::GetArgumentLines() const
{
    std::vector<std::wstring> lines;
    for (const ArgumentEntry& entry : m_arguments)
        lines.push_back(FormatArgumentText(entry.argument));
    return lines;
}

void AlertDefinitionModel::SelectAssociatedLine(int line)
{
    // Line numbers match GetArgumentLines, as both follow m_arguments; a negative line, such as no
    // selection, changes nothing.
    if (line < 0 || line >= static_cast<int>(m_arguments.size()))
        return;
    m_associated = m_arguments[static_cast<std::size_t>(line)].argument;
    ValidateAssociatedArg();
}

bool AlertDefinitionModel::DropAssociatedArg(const AlertExprArgDesc& argument)
{
    if (!argument.IsValid())
        return false;
    // Not added to m_arguments, which lists what the rows use, so checks on the arguments have to
    // look at m_associated as well.
    m_associated = argument;
    ValidateAssociatedArg();
    return true;
}

bool AlertDefinitionModel::ValidateName()
{
    const std::wstring& name = m_props.Name;
    // An edited alert may keep its own name, which the service could report as taken. The
    // comparison needs the name still stored in the alert, so it must run before StoreIntoAlert.
    const bool unchanged = m_alert && name == m_alert->GetProps().Name;
    const bool valid = !name.empty() && (unchanged || (m_services.nameAvailable && m_services.nameAvailable(name)));
    m_nameMarked = !valid;
    // A failed check clears the other check's mark, so at most one of the two is set.
    if (!valid) {
        m_error = name.empty() ? EmptyName : DuplicateName;
        m_associatedMarked = false;
    }
    return valid;
}

bool AlertDefinitionModel::ValidateAssociatedArg()
{
    const bool valid = m_associated.IsValid();
    m_associatedMarked = !valid;
    if (!valid) {
        m_error = BadAssociatedArg;
        m_nameMarked = false;
    }
    return valid;
}

std::wstring AlertDefinitionModel::GetErrorText(int code)
{
    switch (code) {
    case EmptyName: return L"Nieprawidłowy parametr alertu. Pusta nazwa.";
    case DuplicateName: return L"Nieprawidłowy parametr alertu. Powtórzona nazwa";
    case BadAssociatedArg: return L"Niepoprawny argument powiązany";
    default: return {};
    }
}

bool AlertDefinitionModel::SourcesAvailable() const
{
    if (!m_services.sourceAvailable)
        return true;
    bool all = true;
    // The service is called before all is looked at, so each argument is asked about even after
    // one has failed.
    for (const ArgumentEntry& entry : m_arguments)
        all = m_services.sourceAvailable(entry.argument) && all;
    return m_services.sourceAvailable(m_associated) && all;
}

std::optional<std::wstring> AlertDefinitionModel::Confirm()
{
    // No alert counts as done: the caller gets no message and hides the window.
    if (!m_alert)
        return std::nullopt;
    m_buy.ClearInvalidMarks();
    m_sell.ClearInvalidMarks();
    m_nameMarked = false;
    m_associatedMarked = false;
    m_error = NoError;
    if (!m_buy.IsChecked() && !m_sell.IsChecked())
        return kNoSideChecked;
    bool emptyRow = false;
    for (AlertSideRows* rows : {&m_sell, &m_buy}) {
        m_alert->GetSide(static_cast<AlertCommon::EDirectAlertType>(rows->GetSideNumber())).SetEnabled(rows->IsChecked());
        // An unchecked side may hold empty rows without stopping the confirmation.
        emptyRow = emptyRow || (rows->IsChecked() && rows->HasEmptyRow());
    }
    if (emptyRow)
        return kEmptyRow;
    for (AlertSideRows* rows : {&m_buy, &m_sell})
        if (rows->IsChecked() && !rows->ValidateRows())
            return kBadCondition;
    if (!ValidateName() || !ValidateAssociatedArg())
        return GetErrorText(m_error);
    if (!SourcesAvailable())
        return kSourceGone;
    StoreIntoAlert();
    // A second hold on the alert: the log line still needs it after the service has run, whatever
    // happens to m_alert meanwhile.
    const std::shared_ptr<BLAlert> alert = m_alert;
    if (m_services.store)
        m_services.store(alert);
    AlertLog::AddLog(alert->IsNew ? AlertLog::Added : AlertLog::Edited,
                     alert->Describe(false, AlertCommon::edatNone, std::nullopt));
    Reset();
    return std::nullopt;
}

void AlertDefinitionModel::StoreIntoAlert()
{
    m_sell.StoreInto(m_alert->GetSellSide());
    m_buy.StoreInto(m_alert->GetBuySide());
    AlertProps& props = m_alert->GetProps();
    // Compared before the flag below is overwritten. Turning OnlyOnce on forgets the last
    // generation, while an alert that already had it on keeps its LastGenerated.
    if (!props.OnlyOnce && m_props.OnlyOnce)
        props.LastGenerated = AlertCommon::edatNone;
    props.OnlyOnce = m_props.OnlyOnce;
    props.Synchronous = m_props.Synchronous;
    props.Sound = m_props.Sound;
    props.Window = m_props.Window;
    props.Mail = m_props.Mail;
    props.Name = m_props.Name;
    m_alert->SetAssociatedArg(m_associated);
    m_alert->SetExecuteAllowed(true);
}

void AlertDefinitionModel::QueueVanishedArgument(const AlertExprArgDesc& argument)
{
    std::lock_guard lock(m_vanishedLock);
    m_vanished.push_back(argument);
}

bool AlertDefinitionModel::ApplyVanishedArgument()
{
    AlertExprArgDesc argument;
    {
        // The lock covers only the queue; the rows are changed after it is released, so a queueing
        // thread does not wait for them.
        std::lock_guard lock(m_vanishedLock);
        if (m_vanished.empty())
            return false;
        argument = std::move(m_vanished.front());
        m_vanished.pop_front();
    }
    for (AlertSideRows* rows : {&m_buy, &m_sell}) {
        for (SubExpressionRecord& row : rows->GetRows()) {
            for (const auto operand : {SubExpressionRecord::Left, SubExpressionRecord::Right}) {
                // ClearArgument hands back what it removed, and each cleared operand gives up one
                // count; when the last goes, the entry leaves the list.
                if (!row.IsConstant(operand) && row.GetArgument(operand).IsValid() && row.GetArgument(operand) == argument)
                    UpdateArgumentUsage(row.ClearArgument(operand), {});
            }
        }
    }
    // Reached when no row used the argument, as can happen after DropAssociatedArg; otherwise the
    // loop above has already moved the association on.
    if (m_associated.IsValid() && m_associated == argument) {
        m_associated.Reset();
        if (!m_arguments.empty())
            m_associated = m_arguments.front().argument;
    }
    return true;
}
