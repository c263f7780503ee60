#pragma once
#include <memory>

class FiboLevelsContainer;

// The levels of the active drawing (its FiboLevels parameter), or null
// when there is no active drawing or it has no levels. A copy: changing it
// changes no drawing.
std::shared_ptr<FiboLevelsContainer> ReadActiveFormationFiboLevels();
