#pragma once
#include "platform/core/AlertCommon.h"
#include "platform/core/AlertExprArgSnapshot.h"
#include "platform/core/NDateTime.h"
#include "platform/core/funCompObjs.h"

#include <memory>
#include <set>
#include <string>

// The record of a fired alert handed to the display plug-ins: which alert,
// which side, when, and the values of its arguments at that moment.
class GeneratedAlertInfo {
public:
    struct SnapshotOrder {
        bool operator()(const std::shared_ptr<AlertExprArgSnapshot>& a,
                        const std::shared_ptr<AlertExprArgSnapshot>& b) const
        {
            return funCompObjs<AlertExprArgSnapshot>::CompareShPtrs(a, b);
        }
    };
    using Snapshots = std::set<std::shared_ptr<AlertExprArgSnapshot>, SnapshotOrder>;

    GeneratedAlertInfo(std::wstring alertName, AlertCommon::EDirectAlertType side, int alertId,
                       const NDateTime& time)
        : m_alertName(std::move(alertName)), m_side(side), m_alertId(alertId), m_time(time)
    {
    }

    const std::wstring& GetAlertName() const { return m_alertName; }
    AlertCommon::EDirectAlertType GetSide() const { return m_side; }
    int GetAlertId() const { return m_alertId; }
    const NDateTime& GetTime() const { return m_time; }

    // One snapshot per argument: a second one of the same argument is dropped.
    void InsertSnapshot(const std::shared_ptr<AlertExprArgSnapshot>& snapshot)
    {
        if (snapshot)
            m_snapshots.insert(snapshot);
    }
    const Snapshots& GetSnapshots() const { return m_snapshots; }

private:
    std::wstring m_alertName;
    AlertCommon::EDirectAlertType m_side;
    int m_alertId;
    NDateTime m_time;
    Snapshots m_snapshots;
};
