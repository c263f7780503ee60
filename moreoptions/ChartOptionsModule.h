#pragma once
#include "moreoptions/IMoreOptionsModule.h"

// The active chart's display parameters of one context (0 the chart window,
// 1 its active pane, 2 its price series, 3 the selected drawing); the group
// of a parameter is not used.
class ChartOptionsModule : public IMoreOptionsModule {
public:
    explicit ChartOptionsModule(int context = 0) : m_context(context) {}

    void SetContext(int context) { m_context = context; }
    int GetContext() const { return m_context; }

    bool Exists() const override;
    int Get(int group, int parameter) const override;
    void Change(int group, int parameter, int value) override;
    void Apply() override;
    void Cancel() override;
    void Restore() override;
    void Redraw() override;
    std::shared_ptr<StyleBase> CurrentStyle() const override;
    void UseStyle(int styleId) override;

private:
    int m_context;
};
