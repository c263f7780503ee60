#pragma once
#include "platform/threading/Log.h"
#include "platform/util/OPath.h"
#include "platform/util/testing/UniqueTestFolder.h"

#include <gtest/gtest.h>


#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <vector>

// What a worker thread reports, for the test thread to wait on. Waits are
// long and end as soon as the condition holds.
template <typename T>
class Recorder {
public:
    void Add(T item)
    {
        {
            std::lock_guard lock(m_mutex);
            m_items.push_back(std::move(item));
        }
        m_changed.notify_all();
    }

    template <typename Predicate>
    bool WaitUntil(Predicate done)
    {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::seconds(20), [&] { return done(m_items); });
    }

    bool WaitForCount(std::size_t count)
    {
        return WaitUntil([count](const std::vector<T>& items) { return items.size() >= count; });
    }

    std::vector<T> Items() const
    {
        std::lock_guard lock(m_mutex);
        return m_items;
    }

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<T> m_items;
};

// A fresh user folder for each test, with the process log open in it.
class LogFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_root = UniqueTestFolder("valmoro-threading");
        std::filesystem::remove_all(m_root);
        std::filesystem::create_directories(m_root);
        OPath::SetTestRoot(OPath::FromFsPath(m_root));
        ASSERT_TRUE(Log::Init(LogPath()));
    }

    void TearDown() override
    {
        Log::Close();
        OPath::SetTestRoot(L"");
        std::filesystem::remove_all(m_root);
    }

    std::wstring FilePath(const wchar_t* name) const { return OPath::Combine(OPath::FromFsPath(m_root), name); }
    std::wstring LogPath() const { return FilePath(L"Log.txt"); }

private:
    std::filesystem::path m_root;
};
