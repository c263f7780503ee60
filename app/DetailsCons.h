#pragma once
#include "platform/core/ConsumerBase.h"

#include <memory>
#include <vector>

class DataForConnectedWindow;

// The consumer of the details module library, built into the program.
// Stand-in until that library arrives: its getter answers none, which the
// consumer manager allows.
class DetailsCons : public ConsumerBase {
public:
    // Appends the data of the module's windows that tables can connect to.
    virtual void CollectWindowsData(std::vector<std::shared_ptr<DataForConnectedWindow>>& /*data*/) {}
};

// The library's one consumer object, or null.
inline DetailsCons* GetDetailsConsumer() { return nullptr; }
