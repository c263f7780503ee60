/*
 * Finds the row for a message by trying each map's rows in order, a class's own before its base's.
 */
#include "platform/ui/MessageMap.h"

const MessageMapEntry* MessageMap::Find(MessageMapEntry::Kind kind, unsigned code, unsigned id) const
{
    for (const MessageMap* map = this; map; map = map->base ? map->base() : nullptr) {
        for (const MessageMapEntry& entry : map->entries) {
            if (entry.Matches(kind, code, id))
                return &entry;
        }
    }
    return nullptr;
}
