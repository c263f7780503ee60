#pragma once

// Opens the program's help.
class HelpBase {
public:
    virtual ~HelpBase() = default;
    // False when there was no help to open.
    virtual bool ShowHelp() = 0;
};
