#pragma once
#include "platform/core/Asset.h"
#include "platform/core/NDateTime.h"
#include "platform/threading/OThread.h"

#include <functional>
#include <mutex>
#include <string>
#include <vector>

// Writes the daily history of each instrument, one after another, into its
// text file in the output folder (HistoryTextFile, atomic writes), on a
// thread of its own. Stop ends it after the instrument being written. The
// notifier runs on that thread after each instrument and once at the end;
// the results are taken on the UI thread.
class HistoryDownloadThread : public OThread {
public:
    struct Result {
        Asset asset;
        bool written = false;
        std::size_t bars = 0;
        std::wstring error;   // for the user, when not written
    };

    // `from` and `to` are days; bars of both days are included. `separator`
    // parts the files' columns (HistoryTextFile::SeparatorOf).
    HistoryDownloadThread(std::vector<Asset> assets, NDateTime from, NDateTime to, std::wstring folder,
                          char separator, std::function<void()> notify);
    ~HistoryDownloadThread() override;

    // The results since the last call, in order.
    std::vector<Result> TakeResults();
    // The body has ended (all written, stopped, or the folder failed).
    bool IsFinished() const;

    // One instrument: its bars in the range, written to its file.
    static Result WriteOne(const Asset& asset, const NDateTime& from, const NDateTime& to, const std::wstring& folder,
                           char separator);

protected:
    void Execute() override;

private:
    void Add(Result result);

    const std::vector<Asset> m_assets;
    const NDateTime m_from;
    const NDateTime m_to;
    const std::wstring m_folder;
    const char m_separator;
    const std::function<void()> m_notify;
    mutable std::mutex m_mutex;
    std::vector<Result> m_results;
    bool m_finished = false;
};
