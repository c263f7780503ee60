#pragma once
#include "moreoptions/IMoreOptionsModule.h"

// The active transactions monitor's display parameters. The monitor
// repaints itself after each change, so a redraw asks nothing of it.
class TransactionsMonitorOptionsModule : public IMoreOptionsModule {
public:
    bool Exists() const override;
    int Get(int group, int parameter) const override;
    void Change(int group, int parameter, int value) override;
    void Apply() override;
    void Cancel() override;
    void Restore() override;
    void Redraw() override {}
    std::shared_ptr<StyleBase> CurrentStyle() const override;
    void UseStyle(int styleId) override;
};
