#include "ribbon/ApplicationTheme.h"

#include "platform/core/IGenericModule.h"
#include "platform/core/Settings.h"
#include "platform/kit/PngDecoder.h"
#include "platform/util/OFiles.h"
#include "platform/util/OPath.h"
#include "platform/util/TextHelper.h"
#include "ribbon/ApplicationSkin.h"
#include "ribbon/IApplicationThemeHost.h"

#include <algorithm>

namespace {

constexpr wchar_t kRoot[] = L"V4Theme";
constexpr wchar_t kApplicationStyle[] = L"ApplicationStyle";
constexpr wchar_t kWindowStyles[] = L"WindowStyles";

// The gallery that shows the previews is seldom opened: a picture is decoded
// when first drawn, from the bytes read now. A picture whose header does not
// read is blank at once (and logged by the decoder); one that breaks later
// is blank at its header's size.
std::shared_ptr<const LazyImage> LoadPreview(const std::wstring& path)
{
    std::string bytes;
    if (OFiles::FileExists(path) && OFiles::ReadFile(path, bytes)) {
        int width = 0;
        int height = 0;
        if (PngDecoder::ReadSize(bytes, width, height) && width > 0)
            return std::make_shared<const LazyImage>(width, height, [bytes = std::move(bytes), path] {
                return PngDecoder::Decode(bytes, TextHelper::ToUtf8(path));
            });
        PngDecoder::Decode(bytes, TextHelper::ToUtf8(path));
    }
    return std::make_shared<const LazyImage>(
        std::make_shared<const Image>(ApplicationTheme::kPreviewWidth, ApplicationTheme::kPreviewHeight));
}

} // namespace

std::wstring ApplicationTheme::PreviewFileName(const std::wstring& skinName)
{
    std::wstring name = skinName;
    std::replace(name.begin(), name.end(), L';', L'_');
    return name + L".png";
}

bool ApplicationTheme::Load(const std::wstring& path, const IApplicationThemeHost& host)
{
    Settings tree;
    if (!tree.LoadFromFile(path, kRoot) || !tree.Exists(kWindowStyles))
        return false;
    const std::wstring skinName = static_cast<std::wstring>(tree[kApplicationStyle]);
    m_nSkinIndex = ApplicationSkin::GetApplicationSkinIndex(skinName);

    m_mapWindowStyles.clear();
    SettingsIterator styles = tree[kWindowStyles].Iterator(SettingsIterator::NamedChildren);
    while (styles.Iterate()) {
        const Settings& style = styles.Current();
        int id = host.FindStyleId(static_cast<std::wstring>(style));
        if (id == 0)
            id = static_cast<int>(style);
        m_mapWindowStyles[styles.GetName()] = id;
    }

    // The picture lies beside the theme: a skin name that is no plain file
    // name (a separator, "..") would reach outside the folder.
    const std::wstring previewName = PreviewFileName(skinName);
    m_pPreview = LoadPreview(OPath::IsSafePathComponent(previewName)
                                 ? OPath::Combine(OPath::GetFolder(path), previewName)
                                 : std::wstring());
    const std::wstring name = OPath::GetFileNameWithoutExtension(path);
    m_strName = name.substr(std::min(name.find_first_not_of(L'_'), name.size()));
    return true;
}

void ApplicationTheme::Apply(IApplicationThemeHost& host) const
{
    for (const auto& [kind, styleId] : m_mapWindowStyles) {
        if (IGenericModule* module = host.FindModuleByName(kind))
            module->SetModuleStyle(styleId);
    }
    ApplicationSkin::SetCurrentIndex(m_nSkinIndex);
    ApplyApplicationSkin(host);
    host.StoreApplicationStyle(m_strName);
}
