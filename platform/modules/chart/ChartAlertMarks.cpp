/*
 * Keeps the fired alerts as marks by instrument, written and read under one lock, with a version
 * counter telling charts when to repaint.
 */
#include "platform/modules/chart/ChartAlertMarks.h"

#include "platform/core/GeneratedAlertInfo.h"
#include "platform/threading/SafeAutoLock.h"

#include <set>

void ChartAlertMarks::Add(const GeneratedAlertInfo& alert)
{
    // A set, so two arguments on one instrument leave one mark, not two.
    std::set<Key> assets;
    for (const auto& snapshot : alert.GetSnapshots())
        if (const Asset& asset = snapshot->GetDescription().GetAsset(); !asset.IsEmpty())
            assets.insert(KeyOf(asset));
    if (assets.empty())
        return;
    const Mark mark{alert.GetTime(), alert.GetSide() == AlertCommon::edatBuy};
    {
        SAFE_AUTO_LOCK(m_lock, L"ChartAlertMarks::Add");
        for (const Key& asset : assets)
            m_marks[asset].push_back(mark);
    }
    // Raised after the marks are in, so whoever sees the new version finds them.
    ++m_version;
}

std::vector<ChartAlertMarks::Mark> ChartAlertMarks::MarksOf(const Asset& asset) const
{
    SAFE_AUTO_LOCK(m_lock, L"ChartAlertMarks::MarksOf");
    const auto found = m_marks.find(KeyOf(asset));
    return found == m_marks.end() ? std::vector<Mark>{} : found->second;
}
