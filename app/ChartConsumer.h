#pragma once
#include "platform/core/ChartTypes.h"
#include "platform/core/ConsumerBase.h"

#include <memory>
#include <vector>

class Asset;
class DataForConnectedWindow;
class DataRequestParams;
class GeneralSettingsGroupManagerBase;
class ShowedRange;
class Wnd;

// The consumer of the chart module library, built into the program.
// Stand-in until that library arrives: its getter answers none, which the
// consumer manager allows.
class ChartConsumer : public ConsumerBase {
public:
    // The settings group of the chart inspector; empty when it has none.
    virtual std::shared_ptr<GeneralSettingsGroupManagerBase> InspectorGeneralsettingsGroupObj() { return {}; }
    // Appends the data of the module's windows that tables can connect to.
    virtual void CollectWindowsData(std::vector<std::shared_ptr<DataForConnectedWindow>>& /*data*/) {}
    // Opens a chart window in `parent` over the instrument and parameters.
    virtual void OpenNewChart(Wnd* /*parent*/, const Asset& /*asset*/, std::shared_ptr<DataRequestParams> /*params*/,
                              std::shared_ptr<ShowedRange> /*range*/, EChartType /*chartType*/,
                              ETimeAxisType /*timeAxisType*/)
    {
    }
};

// The library's one consumer object, or null.
inline ChartConsumer* GetChartConsumer() { return nullptr; }
