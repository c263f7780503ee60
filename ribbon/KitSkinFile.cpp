/*
 * Reads one colour variant from a skin's settings tree and installs it in the paint manager. Apply
 * copies the palette in force, Load overwrites the colours that the variant names, and SetPalette
 * is reached only when all of them parsed. A bad colour therefore cannot leave a half-changed look
 * on screen.
 */
#include "ribbon/KitSkinFile.h"

#include "platform/core/Settings.h"
#include "platform/kit/KitPalette.h"
#include "platform/kit/PaintManager.h"
#include "platform/util/OPath.h"
#include "platform/threading/Log.h"

#include <optional>
#include <utility>

namespace {

constexpr wchar_t kSource[] = L"KitSkinFile";

// Each row ties a node name in the file to the palette member it fills. A palette colour without a
// row here is not read from skins, and renaming a row makes existing files lose that colour
// silently.
constexpr std::pair<const wchar_t*, COLORREF KitPalette::*> kFields[] = {
    {L"captionBack", &KitPalette::captionBack},
    {L"captionText", &KitPalette::captionText},
    {L"tabRowBack", &KitPalette::tabRowBack},
    {L"tabText", &KitPalette::tabText},
    {L"tabSelectedText", &KitPalette::tabSelectedText},
    {L"accent", &KitPalette::accent},
    {L"accentText", &KitPalette::accentText},
    {L"groupsBack", &KitPalette::groupsBack},
    {L"groupSeparator", &KitPalette::groupSeparator},
    {L"groupCaptionText", &KitPalette::groupCaptionText},
    {L"controlText", &KitPalette::controlText},
    {L"controlDisabledText", &KitPalette::controlDisabledText},
    {L"controlHotBack", &KitPalette::controlHotBack},
    {L"controlCheckedBack", &KitPalette::controlCheckedBack},
    {L"controlBorder", &KitPalette::controlBorder},
    {L"fieldBack", &KitPalette::fieldBack},
    {L"barBack", &KitPalette::barBack},
    {L"statusBack", &KitPalette::statusBack},
    {L"statusText", &KitPalette::statusText},
    {L"statusSeparator", &KitPalette::statusSeparator},
    {L"progressBack", &KitPalette::progressBack},
    {L"progressFill", &KitPalette::progressFill},
};

// Gives 0 to 15 for a hex digit of either letter case, and -1 for any other character.
int HexDigit(wchar_t c)
{
    if (c >= L'0' && c <= L'9')
        return c - L'0';
    if (c >= L'A' && c <= L'F')
        return c - L'A' + 10;
    if (c >= L'a' && c <= L'f')
        return c - L'a' + 10;
    return -1;
}

// Accepts exactly "#" and six hex digits; a short "#RGB" is refused. In "#1E90FF" the pairs start
// at positions 1, 3 and 5 and give 30, 144 and 255.
std::optional<COLORREF> ParseColor(const std::wstring& text)
{
    if (text.size() != 7 || text[0] != L'#')
        return std::nullopt;
    std::uint8_t channels[3] = {};
    for (int i = 0; i < 3; ++i) {
        const int high = HexDigit(text[1 + 2 * i]);
        const int low = HexDigit(text[2 + 2 * i]);
        if (high < 0 || low < 0)
            return std::nullopt;
        channels[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return RGB(channels[0], channels[1], channels[2]);
}

void LogFault(const std::wstring& text)
{
    Log::WriteError(text, kSource, L"KitSkinFile::Load", __LINE__);
}

} // namespace

bool KitSkinFile::Load(const std::wstring& path, const std::wstring& ini, KitPalette& palette)
{
    Settings tree;
    if (!tree.LoadFromFile(path, L"Skin"))
        return false;
    if (!tree.Exists(ini)) {
        LogFault(L"Plik skórki " + path + L" nie ma wariantu " + ini + L".");
        return false;
    }
    const Settings& variant = std::as_const(tree)[ini];
    // A malformed colour returns from the middle of the loop, so the fields are gathered in a copy
    // and handed over together at the end.
    KitPalette loaded = palette;
    for (const auto& [name, field] : kFields) {
        if (!variant.Exists(name))
            continue;
        const auto color = ParseColor(static_cast<std::wstring>(variant[name]));
        if (!color) {
            LogFault(L"Plik skórki " + path + L": błędny kolor " + name + L" w wariancie " + ini + L".");
            return false;
        }
        loaded.*field = *color;
    }
    palette = loaded;
    return true;
}

bool KitSkinFile::Apply(const std::wstring& folder, const std::wstring& skin, const std::wstring& skinIni)
{
    PaintManager& painter = PaintManager::Get();
    // The base is the palette in force, not a default one: colours that the new variant leaves out
    // carry over from the previous skin.
    KitPalette palette = painter.GetPalette();
    if (!Load(OPath::Combine(folder, skin + L".cjstyles"), skinIni, palette))
        return false;
    painter.SetPalette(palette);
    return true;
}
