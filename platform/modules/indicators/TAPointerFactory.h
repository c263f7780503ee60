#pragma once
#include "platform/modules/indicators/PtrDescription.h"
#include "platform/modules/indicators/TAPointer.h"

#include <map>
#include <memory>
#include <string_view>
#include <vector>

// The indicator library's entry: the descriptions of the kinds 0..73 by
// gallery group, and the indicators themselves.
class TAPointerFactory {
public:
    using DescriptionMap = std::map<ETAPtrGroup, std::vector<std::shared_ptr<PtrDescription>>>;

    // Fills the map with a copy of every description, in kind order within
    // each group.
    static void GetMapDescriptions(DescriptionMap& map);
    // Null for a kind outside 0..73.
    static const PtrDescription* GetDescription(int kind);
    // Kind with that formula-language name (any case), or -1.
    static int FindByShortName(std::wstring_view shortName);

    // An indicator with the default parameters; null for an unknown kind.
    static std::unique_ptr<TAPointer> Create(int kind);
    // Missing parameters take their defaults, extra ones are ignored, each is
    // clamped to its range (and rounded when it is a whole number).
    static std::unique_ptr<TAPointer> Create(int kind, const std::vector<double>& params);
};
