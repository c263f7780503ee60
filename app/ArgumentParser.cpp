#include "app/ArgumentParser.h"

namespace {

const wchar_t kExtendedSwitch[] = L"--extended";

} // namespace

bool ArgumentParser::ParseSwitches(const std::vector<std::wstring>& arguments, bool& extended)
{
    if (arguments.size() == 1 && arguments.front() == kExtendedSwitch)
        extended = true;
    return true;
}

bool ArgumentParser::OpenFileArgument(const std::vector<std::wstring>& arguments, const FileOpener& open)
{
    const std::wstring path = GetFileArgument(arguments);
    if (!path.empty() && !open(path, true))
        open(path, false);
    return true;
}

std::wstring ArgumentParser::GetFileArgument(const std::vector<std::wstring>& arguments)
{
    if (arguments.size() != 1 || arguments.front() == kExtendedSwitch)
        return {};
    return arguments.front();
}
