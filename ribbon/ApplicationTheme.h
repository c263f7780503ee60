#pragma once
#include "platform/ui/LazyImage.h"

#include <map>
#include <memory>
#include <string>

class IApplicationThemeHost;

// One theme file "*.v4theme": the application skin and the default display
// style of each kind of module window.
class ApplicationTheme {
public:
    // The preview when the theme's picture does not load.
    static constexpr int kPreviewWidth = 256;
    static constexpr int kPreviewHeight = 164;

    // False when the file is no "V4Theme" tree or has no "WindowStyles".
    bool Load(const std::wstring& path, const IApplicationThemeHost& host);
    // Default styles to the loaded modules, the skin, and the theme's name to
    // the global settings.
    void Apply(IApplicationThemeHost& host) const;

    const std::wstring& GetName() const { return m_strName; }
    int GetSkinIndex() const { return m_nSkinIndex; }
    int GetOrder() const { return m_nOrder; }
    void SetOrder(int order) { m_nOrder = order; }
    const std::map<std::wstring, int>& GetWindowStyles() const { return m_mapWindowStyles; }
    // Decoded when first asked for; its size is known from the start.
    const Image& GetPreview() const { return *m_pPreview->Get(); }
    // Shared with the galleries that show it, which then need no copy.
    const std::shared_ptr<const LazyImage>& GetSharedPreview() const { return m_pPreview; }

    // "ApplicationStyle" with every ';' replaced by '_', and ".png".
    static std::wstring PreviewFileName(const std::wstring& skinName);

private:
    int m_nSkinIndex = 0;
    std::map<std::wstring, int> m_mapWindowStyles;
    std::wstring m_strName;
    int m_nOrder = 0;
    std::shared_ptr<const LazyImage> m_pPreview = std::make_shared<const LazyImage>(std::make_shared<const Image>());
};
