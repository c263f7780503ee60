#include "app/AppIcon.h"

#include "platform/kit/PngDecoder.h"
#include "platform/threading/Log.h"
#include "platform/util/OFiles.h"
#include "platform/util/OPath.h"
#include "platform/util/TextHelper.h"

std::shared_ptr<const Image> AppIcon::Load(const std::wstring& styleFolder)
{
    const std::wstring path = OPath::Combine(styleFolder, kFileName);
    std::string data;
    // The decoder says nothing of an empty file, so that is told here too.
    if (!OFiles::ReadFile(path, data, 16u << 20) || data.empty()) {
        Log::WriteError(L"Nie można wczytać ikony programu z pliku " + path + L".", L"Valmoro 4", L"AppIcon::Load",
                        __LINE__);
        return nullptr;
    }
    Image icon = PngDecoder::Decode(data, TextHelper::ToUtf8(path));
    if (icon.IsNull())
        return nullptr;
    return std::make_shared<const Image>(std::move(icon));
}
