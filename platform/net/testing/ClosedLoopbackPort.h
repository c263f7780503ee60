#pragma once
#include "platform/net/testing/LoopbackListener.h"

// A port on 127.0.0.1 on which nothing listens, for as long as the object
// lives: the port stays bound (never listening), so connections to it are
// refused and no other socket can take it meanwhile.
class ClosedLoopbackPort : private LoopbackListener {
public:
    ClosedLoopbackPort() : LoopbackListener(Mode::BoundOnly) {}

    using LoopbackListener::GetPort;
};
