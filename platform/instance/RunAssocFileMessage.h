#pragma once
#include <string>

// The hand-off of a file to the running instance: the registered message that
// carries it and the flag that is set while a handed-over file opens (the
// desktop loader reads it). One process-wide record, UI thread only.
struct RunAssocFileMessage {
    unsigned id = 0;   // 0 until registered
    bool busy = false;

    static RunAssocFileMessage& Get();

    // Registers the message named after the program; answers its id.
    unsigned Register(const std::wstring& programPath);
};

// "RunAssocFile_" and the program's full path with every separator, dot and
// colon made an underscore: instances of one installation share it, another
// installation's hand-off does not match.
std::wstring GetRunAssocFileMessageName(const std::wstring& programPath);
