#pragma once
#include "platform/core/SessionStateReaderImpl_Ver0.h"

// A step of the reader tree that reads as the older reader does.
class SessionStateReaderImpl_Ver1 : public SessionStateReaderImpl_Ver0 {};
