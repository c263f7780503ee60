#pragma once

// Opens the program's help.
class HelpBase {
public:
    virtual ~HelpBase() = default;
    virtual void ShowHelp() = 0;
};
