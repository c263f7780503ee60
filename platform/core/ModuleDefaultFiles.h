#pragma once
#include <string>

// The default window files of the module kinds: the installed base copy
// ("InstallSettings" beside the program) and the user's current copy (the
// product's application-data folder), each in the kind's folder. The data
// version update replaces a current copy by the new base copy unless the
// current copy points at a template file.
//
// Kinds: 1 orders sheet, 2 charts, 4 details, 5 offers, 6 quote tables,
// 7 transaction lists, 8 transactions monitor. Other kinds have no default
// file.

// The current (`current` set) or base copy of the kind; empty for a kind
// without default file. Nothing is created or tested.
std::wstring GetModuleDefaultFilePath(int kind, bool current);

// False for a kind without default file and for a current copy that is
// missing or does not load with the kind's root node. Otherwise true, with
// `flag` set when the copy holds a non-empty "TemplateObjectNodePath".
bool ReadTemplateObjectFlag(int kind, bool& flag);

// The user's current global settings file.
std::wstring GetCurrentGlobalsFilePath();
