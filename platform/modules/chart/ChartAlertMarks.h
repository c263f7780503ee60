#pragma once
#include "platform/core/Asset.h"
#include "platform/modules/chart/ChartPainter.h"
#include "platform/threading/SafeCriticalSection.h"

#include <atomic>
#include <map>
#include <string>
#include <utility>
#include <vector>

class GeneratedAlertInfo;

// Where the local alerts fired in this session, by the instruments of their
// arguments, for the charts to mark: the alerts' worker adds, the charts
// read on the UI thread.
class ChartAlertMarks {
public:
    // A chart draws them as they are kept.
    using Mark = ChartPainter::Frame::AlertMark;

    // One mark on every instrument the alert's arguments belong to; an
    // alert of no instrument marks nothing.
    void Add(const GeneratedAlertInfo& alert);
    // Oldest first.
    std::vector<Mark> MarksOf(const Asset& asset) const;
    // Grows with every mark added: a chart repaints when it changed.
    unsigned Version() const { return m_version.load(); }

private:
    // An instrument by its provider and name: the alert's argument and the
    // chart may know its market apart.
    using Key = std::pair<const ProviderBase*, std::wstring>;
    static Key KeyOf(const Asset& asset) { return {asset.GetProvider(), asset.GetShortName()}; }

    mutable SafeCriticalSection m_lock{L"ChartAlertMarks::Marks"};
    std::map<Key, std::vector<Mark>> m_marks;
    std::atomic<unsigned> m_version{0};
};
