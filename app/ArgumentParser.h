#pragma once
#include <functional>
#include <string>
#include <vector>

// Reads the program's command line. Only a command line of exactly one
// argument is looked at: the switch "--extended", or a file to open.
class ArgumentParser {
public:
    // Opens a desktop (asDesktop) or a module window file; false when nothing
    // opened it.
    using FileOpener = std::function<bool(const std::wstring& path, bool asDesktop)>;

    ArgumentParser() = default;
    ArgumentParser(const ArgumentParser&) = delete;
    ArgumentParser& operator=(const ArgumentParser&) = delete;
    virtual ~ArgumentParser() = default;

    // Sets `extended` for the one argument "--extended" (exact case).
    virtual bool ParseSwitches(const std::vector<std::wstring>& arguments, bool& extended);
    // The one argument, as a desktop and else as a module window file. True
    // whatever happened: a file that does not open never ends the start.
    virtual bool OpenFileArgument(const std::vector<std::wstring>& arguments, const FileOpener& open);

    // The one file argument of a command line, or empty (no file, or the switch).
    static std::wstring GetFileArgument(const std::vector<std::wstring>& arguments);
    // Why a command line that names something is not looked at (more than
    // one argument, an empty one), to tell the user; empty when it is.
    static std::wstring GetRefusal(const std::vector<std::wstring>& arguments);
    // For the one argument "--help" the usage, for "--version" the product
    // and version; empty for any other command line (the program starts).
    static std::wstring GetInfoText(const std::vector<std::wstring>& arguments, const std::wstring& productName);
};
