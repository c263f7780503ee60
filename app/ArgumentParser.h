#pragma once

// Reads the program's command line. Stand-in until the application object
// arrives.
class ArgumentParser {
public:
    ArgumentParser() = default;
    ArgumentParser(const ArgumentParser&) = delete;
    ArgumentParser& operator=(const ArgumentParser&) = delete;
    virtual ~ArgumentParser() = default;
};
