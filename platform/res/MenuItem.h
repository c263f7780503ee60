#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Image;

// One entry of a menu resource: a command, a separator, or a popup holding
// further entries. A menu is the list of its top-level entries, normally
// popups; the program shows the first popup's entries.
struct MenuItem {
    enum class Kind { Command, Separator, Popup };

    Kind kind = Kind::Command;
    std::uint32_t id = 0;        // commands only
    std::wstring caption;        // "&" marks the access key; "\t" separates a shortcut text
    bool grayed = false;         // shown but never enabled (a heading)
    bool checked = false;        // commands only: shown with a check mark
    std::vector<MenuItem> items; // popups only
    // Shown in the gutter beside the caption; the program sets it, never a resource.
    std::shared_ptr<const Image> image;
};
