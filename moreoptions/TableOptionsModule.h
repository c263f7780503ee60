#pragma once
#include "moreoptions/IMoreOptionsModule.h"

// The active quote table's display parameters (group 6: the table's own
// values over its style).
class TableOptionsModule : public IMoreOptionsModule {
public:
    bool Exists() const override;
    int Get(int group, int parameter) const override;
    void Change(int group, int parameter, int value) override;
    void Apply() override;
    void Cancel() override;
    // The table's parts back to its style (kind 1).
    void Restore() override;
    void Redraw() override;
    void InvalidateHeights() override;
    std::shared_ptr<StyleBase> CurrentStyle() const override;
    void UseStyle(int styleId) override;
};
