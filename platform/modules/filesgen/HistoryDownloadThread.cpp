/*
 * Fetches daily bars for a list of instruments and writes one text file for each, on a worker
 * thread. Execute passes each instrument to WriteOne and queues its result under the mutex; the
 * notifier then tells the other side to collect with TakeResults. The inputs are const members set
 * before the thread runs, so only the results and the finished flag need the lock.
 */
#include "platform/modules/filesgen/HistoryDownloadThread.h"

#include "platform/core/DataRequestParams.h"
#include "platform/core/ProviderBase.h"
#include "platform/modules/filesgen/HistoryTextFile.h"
#include "platform/util/OFiles.h"
#include "platform/util/OPath.h"

#include <algorithm>
#include <utility>

namespace {

constexpr EInterval kDaily = EInterval(5);
constexpr std::int64_t kDayMs = 24LL * 3600 * 1000;

NDateTime DayOf(const NDateTime& time)
{
    return NDateTime(time.GetYear(), time.GetMonth(), time.GetDay());
}

}   // namespace

HistoryDownloadThread::HistoryDownloadThread(std::vector<Asset> assets, NDateTime from, NDateTime to,
                                             std::wstring folder, char separator, std::function<void()> notify)
    : OThread(L"HistoryDownloadThread"), m_assets(std::move(assets)), m_from(DayOf(from)), m_to(DayOf(to)),
      m_folder(std::move(folder)), m_separator(separator), m_notify(std::move(notify))
{
}

HistoryDownloadThread::~HistoryDownloadThread()
{
    // Stopped here and not left to the base destructor, because by then the members Execute uses
    // would already be destroyed.
    Stop();
}

HistoryDownloadThread::Result HistoryDownloadThread::WriteOne(const Asset& asset, const NDateTime& from,
                                                              const NDateTime& to, const std::wstring& folder,
                                                              char separator)
{
    Result result;
    result.asset = asset;
    const std::wstring fileName = HistoryTextFile::FileName(asset.GetShortName());
    ProviderBase* provider = asset.GetProvider();
    if (fileName.empty()) {
        result.error = L"nazwa instrumentu nie może być nazwą pliku";
        return result;
    }
    // The range is half-open inside: for a `to` of 5 March, `end` is 6 March 00:00. The request
    // asks up to one millisecond before it, and the filter below drops bars from `end` on.
    const NDateTime end = to.AddMilliseconds(kDayMs);
    DataRequestParams request;
    request.SetAsset(asset);
    request.SetInterval(kDaily);
    request.SetDateTimes(from, end.AddMilliseconds(-1));
    std::vector<PriceBar> bars;
    if (!provider || !provider->GetBars(request, bars)) {
        result.error = L"brak historii u dostawcy";
        return result;
    }
    // The provider may answer more than asked (a range reaching today runs on live).
    std::erase_if(bars, [&](const PriceBar& bar) { return bar.time < from || !(bar.time < end); });
    if (!OFiles::WriteFileAtomic(OPath::Combine(folder, fileName), HistoryTextFile::Format(asset.GetShortName(), bars, separator))) {
        result.error = L"nie udało się zapisać pliku";
        return result;
    }
    result.written = true;
    result.bars = bars.size();
    return result;
}

void HistoryDownloadThread::Execute()
{
    RunGuarded(L"HistoryDownloadThread::Execute", [this] {
        if (!OFiles::CreateFolders(m_folder)) {
            // Every instrument gets a failed result, so no row is left waiting. The return leaves
            // only the lambda: the finished flag and the last notification still follow.
            for (const Asset& asset : m_assets)
                Add({asset, false, 0, L"nie udało się utworzyć folderu " + m_folder});
            return;
        }
        for (const Asset& asset : m_assets) {
            if (IsStopping())
                break;
            Add(WriteOne(asset, m_from, m_to, m_folder, m_separator));
            if (m_notify)
                m_notify();
        }
    });
    {
        // Set after the last result and before the last notification, so whoever that call wakes
        // finds the thread finished and its results complete.
        std::lock_guard lock(m_mutex);
        m_finished = true;
    }
    if (m_notify)
        m_notify();
}

void HistoryDownloadThread::Add(Result result)
{
    std::lock_guard lock(m_mutex);
    m_results.push_back(std::move(result));
}

std::vector<HistoryDownloadThread::Result> HistoryDownloadThread::TakeResults()
{
    std::lock_guard lock(m_mutex);
    // Leaves an empty list behind, so each result is handed out once.
    return std::exchange(m_results, {});
}

bool HistoryDownloadThread::IsFinished() const
{
    std::lock_guard lock(m_mutex);
    return m_finished;
}
