#pragma once
#include <span>
#include <string_view>

// One file of the resource folder, built into the library.
struct EmbeddedFile {
    std::string_view name; // path below the resource folder, e.g. "menus/147.menu"
    std::string_view data;
};

// The files of the resource folder. The build writes the definition of All()
// from the folder's content (tools/EmbedResources.cpp); nothing reads the
// folder at run time.
class EmbeddedFiles {
public:
    static std::span<const EmbeddedFile> All();
};
