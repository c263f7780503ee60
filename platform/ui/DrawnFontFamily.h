#pragma once
#include <functional>
#include <string>

// The family the screen draws a face with: the face itself where it is
// installed, else the family the window system's font matching gives for
// it. The window backend installs the resolver; without one (tests, no
// window system) every face is taken as it is named. UI thread only.
class DrawnFontFamily {
public:
    using Resolver = std::function<std::wstring(const std::wstring& face)>;

    // An empty resolver goes back to the names as they are.
    static void SetResolver(Resolver resolver);
    static std::wstring Of(const std::wstring& face);
};
