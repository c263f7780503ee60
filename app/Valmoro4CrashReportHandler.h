#pragma once
#include "app/CrashHandlerBase.h"

// The crash handler that the edition factory makes.
class Valmoro4CrashReportHandler : public CrashHandlerBase {
};
