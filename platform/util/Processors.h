#pragma once

// The processors the program runs on.
class Processors {
public:
    // The processors the calling thread may run on (its affinity, which new
    // threads inherit); at least 1. With one, work moved to a thread beside
    // the UI thread only takes turns with it.
    static int Usable();
};
