#pragma once

// One step of bringing the user's data up to the program's version.
class IDataUpdateForVersionBase {
public:
    virtual ~IDataUpdateForVersionBase() = default;
    virtual void Execute() = 0;
};
