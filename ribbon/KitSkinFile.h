#pragma once
#include <string>

struct KitPalette;

// A kit skin file ("Office2010.cjstyles" in "Style"): a settings tree with
// root "Skin" and one node per colour variant, named after its INI
// ("NormalBlack.ini"), whose children give the kit's colours as "#RRGGBB"
// under the palette's field names.
class KitSkinFile {
public:
    // Colours the variant does not name keep their value in `palette`.
    // False (logged) when the file does not load, lacks the variant or a
    // colour is malformed; `palette` is then unchanged.
    static bool Load(const std::wstring& path, const std::wstring& ini, KitPalette& palette);
    // The kit side of a skin change: "<skin>.cjstyles" of `folder` with the
    // variant `skinIni` becomes the palette of the installed paint manager.
    // False when it does not load: the palette stays as it was.
    static bool Apply(const std::wstring& folder, const std::wstring& skin, const std::wstring& skinIni);
};
