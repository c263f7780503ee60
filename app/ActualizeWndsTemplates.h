#pragma once
#include "app/IDataUpdateForVersionBase.h"

#include <array>

// Replaces the user's default window file of every module kind by the newly
// installed one, unless the user's file points at a template of its own.
class ActualizeWndsTemplates : public IDataUpdateForVersionBase {
public:
    // Orders sheet, tables, offers, details, transaction lists, transactions
    // monitor, charts.
    static constexpr std::array<int, 7> kModuleKinds = {1, 6, 5, 4, 7, 8, 2};

    void Execute() override;

protected:
    // A missing user file stays missing.
    virtual void ActualizeOne(int kind);
};
