/*
 * Saves a window's client area as a PNG in the Screenshots folder, named after the given time.
 * Save asks GetFolder for the place and FileName for the name, and an empty string means failure
 * all the way through.
 */
#include "app/FrameScreenshot.h"

#include "app/AppMediator.h"
#include "platform/core/NDateTime.h"
#include "platform/kit/PngEncoder.h"
#include "platform/threading/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/WindowPrinter.h"
#include "platform/util/OFiles.h"
#include "platform/util/OPath.h"

#include <algorithm>

std::wstring FrameScreenshot::FileName(const NDateTime& time)
{
    std::wstring name = time.FormatDateTime2() + L".png";
    // Colons are not allowed in file names on some systems: 12:30:05 becomes 12-30-05.
    std::replace(name.begin(), name.end(), L':', L'-');
    return name;
}

std::wstring FrameScreenshot::GetFolder()
{
    const AppMediator* mediator = AppMediator::Instance();
    const std::wstring documents = mediator ? mediator->GetUserDocumentsFolder()
                                            : OPath::Combine(OPath::GetDocumentsFolder(), OPath::GetProductName());
    if (documents.empty())
        return {};
    const std::wstring folder = OPath::Combine(documents, L"Screenshots");
    return OFiles::CreateFolders(folder) ? folder : std::wstring{};
}

std::wstring FrameScreenshot::Save(const Wnd& window, const NDateTime& time)
{
    Image image;
    const std::wstring folder = GetFolder();
    const std::wstring path = folder.empty() ? folder : OPath::Combine(folder, FileName(time));
    // Each step runs only if the one before succeeded, so nothing is drawn without a folder and
    // nothing is written without a picture. All failures share one log entry.
    if (path.empty() || !WindowPrinter::PrintClient(window, image) || !PngEncoder::Save(image, path)) {
        Log::WriteError(L"Nie udało się zapisać zrzutu ekranu " + path, L"Valmoro 4", L"FrameScreenshot::Save",
                        __LINE__);
        return {};
    }
    return path;
}
