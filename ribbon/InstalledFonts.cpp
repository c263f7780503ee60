/*
 * Asks fontconfig for the family names of all fonts and hands them out as a sorted list without
 * duplicates. The list is built on the first call and kept, so fonts installed later do not
 * appear.
 */
#include "ribbon/InstalledFonts.h"

#include "platform/util/TextHelper.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <memory>

const std::vector<std::wstring>& InstalledFonts::Families()
{
    // The local static is initialised once, even if threads race here; an empty list after a
    // fontconfig failure is kept too.
    static const std::vector<std::wstring> families = Enumerate();
    return families;
}

std::vector<std::wstring> InstalledFonts::Enumerate()
{
    std::vector<std::wstring> families;
    // A pattern without any properties matches every font.
    std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(FcPatternCreate(), FcPatternDestroy);
    std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> objects(FcObjectSetBuild(FC_FAMILY, nullptr),
                                                                        FcObjectSetDestroy);
    if (!pattern || !objects)
        return families;
    std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> fonts(FcFontList(nullptr, pattern.get(), objects.get()),
                                                                  FcFontSetDestroy);
    if (!fonts)
        return families;
    for (int i = 0; i < fonts->nfont; ++i) {
        FcChar8* family = nullptr;
        // Index 0 takes a font's first family name; the string belongs to the pattern and is
        // converted while the set still lives.
        if (FcPatternGetString(fonts->fonts[i], FC_FAMILY, 0, &family) == FcResultMatch)
            families.push_back(TextHelper::FromUtf8(reinterpret_cast<const char*>(family)));
    }
    // Iterator forms: clang 14 cannot check libstdc++ 12's range concepts here.
    std::sort(families.begin(), families.end());
    // std::unique drops only neighbouring equals, so the sort must come first.
    families.erase(std::unique(families.begin(), families.end()), families.end());
    return families;
}
