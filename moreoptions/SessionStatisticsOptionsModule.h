#pragma once
#include "moreoptions/IMoreOptionsModule.h"

class ObjectWithStyle;

// The session statistics module's display parameters (its ObjectWithStyle
// part); it exists only once the program has made it.
class SessionStatisticsOptionsModule : public IMoreOptionsModule {
public:
    bool Exists() const override { return Statistics() != nullptr; }
    int Get(int group, int parameter) const override;
    void Change(int group, int parameter, int value) override;
    void Apply() override;
    void Cancel() override;
    void Restore() override;
    // The statistics window is told its style changed.
    void Redraw() override;
    std::shared_ptr<StyleBase> CurrentStyle() const override;
    void UseStyle(int styleId) override;

private:
    static ObjectWithStyle* Statistics();
};
