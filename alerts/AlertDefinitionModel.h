#pragma once
#include "alerts/AlertProps.h"
#include "alerts/AlertSideRows.h"
#include "platform/core/AlertExprArgDesc.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

class BLAlert;

// What the alert definition window does, without the window: the edited
// alert's two sides as rows, its properties, the arguments the rows use
// (the lines of "Informuj o:"), the associated argument, the checks and the
// order of the messages of OK, and the queue of vanished arguments. UI
// thread only, except QueueVanishedArgument.
class AlertDefinitionModel {
public:
    static constexpr int kBuySide = 1;
    static constexpr int kSellSide = 0;

    // Error codes of the properties.
    enum EError { NoError = 0, EmptyName = 1, DuplicateName = 2, BadAssociatedArg = 3 };

    // What the model needs of the alerts module.
    struct Services {
        // No local alert has the name.
        std::function<bool(const std::wstring&)> nameAvailable;
        std::function<bool(const AlertExprArgDesc&)> sourceAvailable;
        // Takes the confirmed alert (the module's StoreAlert).
        std::function<void(const std::shared_ptr<BLAlert>&)> store;
    };

    struct ArgumentEntry {
        AlertExprArgDesc argument;
        int count = 0;
    };

    explicit AlertDefinitionModel(Services services);

    // Binds the alert; its sides become rows and their arguments the list.
    void SetAlert(std::shared_ptr<BLAlert> alert);
    // Drops the alert, every row and argument: the window is hidden.
    void Reset();
    const std::shared_ptr<BLAlert>& GetAlert() const { return m_alert; }

    AlertSideRows& Side(int sideNumber) { return sideNumber == kBuySide ? m_buy : m_sell; }
    const AlertSideRows& Side(int sideNumber) const { return sideNumber == kBuySide ? m_buy : m_sell; }

    // Rows, by side and row id.
    std::uint64_t AddRow(int sideNumber, int position = -1);
    bool RemoveRow(int sideNumber, std::uint64_t rowId);
    void SetOperator(int sideNumber, std::uint64_t rowId, unsigned compareOperator);
    // A dropped argument: refused (false) when it is not valid or there is
    // no such row. A drop on the left operand checks the side.
    bool DropArgument(int sideNumber, std::uint64_t rowId, SubExpressionRecord::EOperand operand,
                      const AlertExprArgDesc& argument);
    // A number typed into the right operand; an empty text changes nothing,
    // and so does one that is not a number (false).
    bool TypeConstant(int sideNumber, std::uint64_t rowId, const std::wstring& text);

    // "Informuj o:".
    const std::vector<ArgumentEntry>& GetArguments() const { return m_arguments; }
    std::vector<std::wstring> GetArgumentLines() const;
    const AlertExprArgDesc& GetAssociatedArg() const { return m_associated; }
    void SelectAssociatedLine(int line);
    // An argument dropped on the combo box; refused when not valid.
    bool DropAssociatedArg(const AlertExprArgDesc& argument);

    // The properties as edited.
    AlertProps& Props() { return m_props; }
    const AlertProps& Props() const { return m_props; }
    bool ValidateName();
    bool ValidateAssociatedArg();
    int GetErrorCode() const { return m_error; }
    static std::wstring GetErrorText(int code);
    bool IsNameMarked() const { return m_nameMarked; }
    bool IsAssociatedArgMarked() const { return m_associatedMarked; }

    // OK: the first failing check's message, the alert unchanged but for
    // the sides' checked flags; nothing once the alert is stored and the
    // model reset.
    std::optional<std::wstring> Confirm();

    // Any thread: an argument vanished; the window posts itself one message
    // per call and applies one entry per message.
    void QueueVanishedArgument(const AlertExprArgDesc& argument);
    // UI thread: applies the oldest queued argument; false when none.
    bool ApplyVanishedArgument();

private:
    SubExpressionRecord* Row(int sideNumber, std::uint64_t rowId);
    void FillSide(AlertSideRows& rows, BLDirectAlert& side);
    void UpdateArgumentUsage(const AlertExprArgDesc& oldArgument, const AlertExprArgDesc& newArgument);
    void SetAssociatedArgIfNone(const AlertExprArgDesc& argument);
    bool SourcesAvailable() const;
    void StoreIntoAlert();

    Services m_services;
    std::shared_ptr<BLAlert> m_alert;
    AlertSideRows m_buy{kBuySide};
    AlertSideRows m_sell{kSellSide};
    AlertProps m_props;
    AlertExprArgDesc m_associated;
    std::vector<ArgumentEntry> m_arguments;
    std::uint64_t m_nextRowId = 1;
    int m_error = NoError;
    bool m_nameMarked = false;
    bool m_associatedMarked = false;

    std::mutex m_vanishedLock;
    std::deque<AlertExprArgDesc> m_vanished;
};
