#pragma once
#include "moreoptions/IMoreOptionsModule.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

// A module that writes down every call a popup makes ("change 6 4 1",
// "apply", ...) and answers reads from its values. `Base` is the module
// kind a popup takes.
template <class Base = IMoreOptionsModule>
class RecordingModule : public Base {
public:
    bool Exists() const override { return exists; }
    int Get(int group, int parameter) const override
    {
        const auto found = values.find({group, parameter});
        return found == values.end() ? 0 : found->second;
    }
    void Change(int group, int parameter, int value) override
    {
        Log("change " + std::to_string(group) + " " + std::to_string(parameter) + " " + std::to_string(value));
        values[{group, parameter}] = value;
    }
    void Apply() override { Log("apply"); }
    void Cancel() override { Log("cancel"); }
    void Restore() override { Log("restore"); }
    void Redraw() override { Log("redraw"); }
    void InvalidateHeights() override { Log("heights"); }
    std::shared_ptr<StyleBase> CurrentStyle() const override { return style; }
    void UseStyle(int styleId) override { Log("use " + std::to_string(styleId)); }

    void Log(const std::string& call) { calls.push_back(call); }
    // The calls since the last time, joined by " | ".
    std::string Take()
    {
        std::string joined;
        for (const std::string& call : calls)
            joined += (joined.empty() ? "" : " | ") + call;
        calls.clear();
        return joined;
    }

    bool exists = true;
    std::map<std::pair<int, int>, int> values;
    std::shared_ptr<StyleBase> style;
    std::vector<std::string> calls;
};
