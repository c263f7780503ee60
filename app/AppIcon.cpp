/*
 * Loads the program's icon from a style folder, using a read started earlier when there is one.
 * LoadAhead fills a single static slot and Load empties it if the folder matches, otherwise
 * reading the file itself. The slot has no lock, so both belong on the same thread.
 */
#include "app/AppIcon.h"

#include "platform/kit/ImagesAhead.h"
#include "platform/kit/PngDecoder.h"
#include "platform/threading/Log.h"
#include "platform/util/OFiles.h"
#include "platform/util/OPath.h"
#include "platform/util/TextHelper.h"

#include <optional>
#include <utility>
#include <vector>

namespace {

// The icon being read ahead, and of which folder.
struct Ahead {
    std::wstring styleFolder;
    std::unique_ptr<ImagesAhead> icon;
};

Ahead& Pending()
{
    static Ahead ahead;
    return ahead;
}

} // namespace

void AppIcon::LoadAhead(const std::wstring& styleFolder)
{
    std::vector<ImagesAhead::Source> source;
    // The folder is captured by value, because the read may run after this function has returned.
    source.push_back({0, [styleFolder] { return Read(styleFolder); }});
    Pending() = {styleFolder, std::make_unique<ImagesAhead>(std::move(source))};
}

std::shared_ptr<const Image> AppIcon::Load(const std::wstring& styleFolder)
{
    std::optional<Image> icon;
    if (Ahead& ahead = Pending(); ahead.icon && ahead.styleFolder == styleFolder) {
        icon = ahead.icon->Take(0);
        // The result can be taken once; a later Load reads the file again.
        ahead = {};
    }
    if (!icon)
        icon = Read(styleFolder);
    // A failed read arrives as a null image and leaves as a null pointer.
    if (icon->IsNull())
        return nullptr;
    return std::make_shared<const Image>(std::move(*icon));
}

Image AppIcon::Read(const std::wstring& styleFolder)
{
    const std::wstring path = OPath::Combine(styleFolder, kFileName);
    std::string data;
    // The decoder says nothing of an empty file, so that is told here too.
    if (!OFiles::ReadFile(path, data, 16u << 20) || data.empty()) {
        Log::WriteError(L"Nie można wczytać ikony programu z pliku " + path + L".", L"Valmoro 4", L"AppIcon::Load",
                        __LINE__);
        return {};
    }
    return PngDecoder::Decode(data, TextHelper::ToUtf8(path));
}
