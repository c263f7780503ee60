/*
 * Translates between a skin's index, name, menu text and menu command, and hands the current skin
 * to the host. One table and one process-wide index serve it all. ApplyApplicationSkin reads that
 * index, so SetCurrentIndex has to come first.
 */
#include "ribbon/ApplicationSkin.h"

#include "ribbon/IApplicationThemeHost.h"

namespace {

struct SkinEntry {
    const wchar_t* name;
    const wchar_t* menuText;
};

// The position is the skin's index and also its command's offset from kFirstCommand, so reordering
// the rows changes what both mean.
constexpr SkinEntry kSkins[ApplicationSkin::kCount] = {
    {L"Office2007;Blue", L"Niebieski"},  {L"Office2007;Black", L"Czarny"}, {L"Office2007;Silver", L"Srebrny"},
    {L"Office2007;Aqua", L"Aqua"},       {L"Office2010;Blue", L"Niebieski"}, {L"Office2010;Black", L"Czarny"},
    {L"Office2010;Silver", L"Srebrny"},
};

// Kept as given, without a range check; Entry treats a value out of range as 0 when the name is
// looked up.
int g_currentIndex = 1;

const SkinEntry& Entry(int index)
{
    return kSkins[index >= 0 && index < ApplicationSkin::kCount ? index : 0];
}

} // namespace

std::wstring ApplicationSkin::GetApplicationSkinName(int index)
{
    return Entry(index).name;
}

int ApplicationSkin::GetApplicationSkinIndex(const std::wstring& name)
{
    for (int index = 0; index < kCount; ++index) {
        if (name == kSkins[index].name)
            return index;
    }
    // An unknown name is thus indistinguishable from the first skin's.
    return 0;
}

// The range is tested before subtracting, as the ids are unsigned: 33610 gives 6, 33611 gives 1.
int ApplicationSkin::IndexFromCommand(unsigned commandId)
{
    // 33605 is "Czarny" of Office 2007, which is also what an unknown id gets.
    return commandId >= kFirstCommand && commandId < kFirstCommand + kCount ? static_cast<int>(commandId - kFirstCommand)
                                                                             : 1;
}

std::wstring ApplicationSkin::GetMenuText(int index)
{
    return Entry(index).menuText;
}

int ApplicationSkin::GetCurrentIndex()
{
    return g_currentIndex;
}

void ApplicationSkin::SetCurrentIndex(int index)
{
    g_currentIndex = index;
}

void ApplyApplicationSkin(IApplicationThemeHost& host)
{
    // "Office2010;Black" becomes skin "Office2010" with "Office2010Black.ini" and
    // "NormalBlack.ini".
    const std::wstring name = ApplicationSkin::GetApplicationSkinName(ApplicationSkin::GetCurrentIndex());
    const std::size_t split = name.find(L';');
    const std::wstring skin = split == std::wstring::npos ? std::wstring() : name.substr(0, split);
    const std::wstring colour = split == std::wstring::npos ? std::wstring() : name.substr(split + 1);
    host.ApplySkin(skin, skin + colour + L".ini", L"Normal" + colour + L".ini");
}
