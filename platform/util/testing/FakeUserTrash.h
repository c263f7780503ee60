#pragma once
#include "platform/util/OPath.h"
#include "platform/util/UserTrash.h"

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

// The user's trash in a folder of the test's own, for as long as it lives:
// each path moved there is kept in `moved` and its content under a number
// in `folder`; `refuse` makes every move fail.
class FakeUserTrash {
public:
    explicit FakeUserTrash(std::filesystem::path trashFolder) : folder(std::move(trashFolder))
    {
        UserTrash::SetBackend([this](const std::wstring& path, std::wstring& error) {
            if (refuse) {
                error = L"kosz odmówił";
                return false;
            }
            std::error_code ec;
            std::filesystem::create_directories(folder, ec);
            std::filesystem::rename(OPath::ToFsPath(path), folder / std::to_string(moved.size()), ec);
            if (ec) {
                error = L"nie przeniesiono";
                return false;
            }
            moved.push_back(path);
            return true;
        });
    }
    ~FakeUserTrash() { UserTrash::SetBackend({}); }
    FakeUserTrash(const FakeUserTrash&) = delete;
    FakeUserTrash& operator=(const FakeUserTrash&) = delete;

    // Where the `index`-th path moved lies now.
    std::filesystem::path Holding(std::size_t index) const { return folder / std::to_string(index); }

    std::filesystem::path folder;
    std::vector<std::wstring> moved;
    bool refuse = false;
};
