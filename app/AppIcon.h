#pragma once
#include <memory>
#include <string>

class Image;

// The program's window icon: "AppIcon.png" in the style folder.
class AppIcon {
public:
    static constexpr wchar_t kFileName[] = L"AppIcon.png";

    // The icon of `styleFolder`, or null when the file is missing or broken
    // (logged once; the program goes on without an icon).
    static std::shared_ptr<const Image> Load(const std::wstring& styleFolder);
};
