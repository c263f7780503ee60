#pragma once
#include "moreoptions/IMoreOptionsModule.h"

#include <memory>

// The display parameters of the active details, offers and transaction
// list windows, through the calls of each module's consumer.
std::unique_ptr<IMoreOptionsModule> MakeDetailsOptionsModule();
std::unique_ptr<IMoreOptionsModule> MakeOffersOptionsModule();
std::unique_ptr<IMoreOptionsModule> MakeTransListOptionsModule();
