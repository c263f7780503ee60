#pragma once
#include <memory>
#include <vector>

class Formation;
class Settings;

// A chart's drawings in its window file ("Formations"): per drawing its
// kind, points, parameters (level lists included), named style and symbol.
class FormationsSerializer {
public:
    static constexpr const wchar_t* kNodeName = L"Formations";

    static void Save(const std::vector<std::shared_ptr<Formation>>& formations, Settings& node);
    // Every entry that reads well, in order; a broken one is logged and
    // skipped.
    static std::vector<std::shared_ptr<Formation>> Load(const Settings& node);
};
