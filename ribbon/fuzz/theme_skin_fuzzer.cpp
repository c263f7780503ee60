// Feeds arbitrary bytes to the readers of theme files ("*.v4theme") and kit
// skin files ("*.cjstyles"), as the file of each; a theme that loads is also
// applied, as picking it does.
#include "platform/kit/KitPalette.h"
#include "platform/util/testing/FuzzInputFile.h"
#include "ribbon/ApplicationTheme.h"
#include "ribbon/IApplicationThemeHost.h"
#include "ribbon/KitSkinFile.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

class NoProgramHost : public IApplicationThemeHost {
public:
    int GetEditionCode() const override { return 2; }
    int FindStyleId(const std::wstring& styleName) const override { return styleName == L"Domyślny" ? 1 : 0; }
    IGenericModule* FindModuleByName(const std::wstring&) const override { return nullptr; }
    void StoreApplicationStyle(const std::wstring&) override {}
    void ApplySkin(const std::wstring&, const std::wstring&, const std::wstring&) override {}
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    NoProgramHost host;
    ApplicationTheme theme;
    if (theme.Load(FuzzInputFile(data, size, "Fuzz.v4theme"), host))
        theme.Apply(host);

    const std::wstring skin = FuzzInputFile(data, size, "Fuzz.cjstyles");
    for (const wchar_t* variant : {L"NormalBlue.ini", L"NormalBlack.ini", L"NormalSilver.ini", L"NormalAqua.ini"}) {
        KitPalette palette;
        KitSkinFile::Load(skin, variant, palette);
    }
    return 0;
}
