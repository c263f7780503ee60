#pragma once
#include "platform/res/MenuItem.h"

#include <map>
#include <memory>
#include <vector>

class Image;

// The pictures of a context menu's items, each the picture of a module
// kind as the central object loads it, kept while the menu exists.
class MenuItemImages {
public:
    struct Entry {
        unsigned command;
        int moduleKind;
    };

    // The command `id` among `items`, searched in popups too; null when absent.
    static MenuItem* FindCommand(std::vector<MenuItem>& items, unsigned id);

    // Drops the pictures kept before, then gives each entry's item its
    // picture; an item whose picture does not load stays without one.
    void Prepare(std::vector<MenuItem>& items, const std::vector<Entry>& entries);
    const std::map<unsigned, std::shared_ptr<const Image>>& Get() const { return m_images; }

private:
    std::map<unsigned, std::shared_ptr<const Image>> m_images;
};
