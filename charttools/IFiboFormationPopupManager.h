#pragma once
#include <memory>

class FiboLevelsContainer;

// A level popup of a Fibonacci drawing: gives the levels as the user left
// them when the popup was confirmed.
class IFiboFormationPopupManager {
public:
    virtual ~IFiboFormationPopupManager() = default;
    // Null when the popup has shown no levels.
    virtual std::shared_ptr<FiboLevelsContainer> GetLevels() = 0;
};
