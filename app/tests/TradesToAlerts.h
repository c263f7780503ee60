#pragma once
#include "alerts/AlertModule.h"
#include "platform/core/AlertExprArgDesc.h"
#include "platform/core/AlertExprArgValue.h"
#include "platform/core/IQuotesReceiver.h"
#include "platform/core/TradeRecord.h"

// What a quote table does for an alert on a price: every trade of the
// instrument goes to the alerts module as the argument's value.
class TradesToAlerts : public IQuotesReceiver {
public:
    explicit TradesToAlerts(AlertExprArgDesc argument) : m_argument(std::move(argument)) {}
    void OnCurrentState(const Asset&, const CurrentState&) override {}
    void OnTrade(const Asset&, const TradeRecord& trade) override
    {
        if (AlertModule* alerts = AlertModule::Instance())
            alerts->OnUpdateArgValue(m_argument, AlertExprArgValue(trade.time, trade.price, 2));
    }

private:
    AlertExprArgDesc m_argument;
};
