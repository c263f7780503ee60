#pragma once
#include <string>

// Reads "InstallSettings/<product>/VersionInfo.xml" beside the program (root
// "Info"): the news viewer's program file ("AppNewsFileName") and the version
// text handed to it ("AppNewsVersionId"). False, outputs unchanged, when the
// file cannot be read.
bool ReadNewsInfo(std::wstring& programFile, std::wstring& versionText);
