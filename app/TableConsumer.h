#pragma once
#include "platform/core/ConsumerBase.h"

#include <memory>
#include <vector>

class DataForConnectedWindow;

// The consumer of the quote-table module library, built into the program.
// Stand-in until that library arrives: its getter answers none, which the
// consumer manager allows.
class TableConsumer : public ConsumerBase {
public:
    // Hands the quote tables the data of the windows connected to them.
    virtual void UpdateConnectedWindowData(const std::vector<std::shared_ptr<DataForConnectedWindow>>& /*data*/) {}
};

// The library's one consumer object, or null.
inline TableConsumer* GetTableConsumer() { return nullptr; }
