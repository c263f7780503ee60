/*
 * Sorts a command line into a switch, an information request, a file to open or a refusal. The
 * methods keep no state and each looks at the arguments afresh, so they agree only because they
 * test the same texts. A switch added here must also be excluded in GetFileArgument, or it would
 * be opened as a file.
 */
#include "app/ArgumentParser.h"

#include "app/AppVersion.h"

namespace {

const wchar_t kExtendedSwitch[] = L"--extended";
const wchar_t kUsage[] = L"Użycie: valmoro4 [PLIK | --extended | --help | --version]\n"
                         L"\n"
                         L"  PLIK        pulpit (.v4s) albo plik okna modułu; gdy program już działa,\n"
                         L"              plik otwiera się w jego oknie\n"
                         L"  --extended  przyciski i galerie stylów oraz eksport motywu\n"
                         L"  --help      ten opis\n"
                         L"  --version   wersja programu\n";

} // namespace

bool ArgumentParser::ParseSwitches(const std::vector<std::wstring>& arguments, bool& extended)
{
    // Any other command line leaves `extended` as the caller set it; it is not reset to false.
    if (arguments.size() == 1 && arguments.front() == kExtendedSwitch)
        extended = true;
    return true;
}

bool ArgumentParser::OpenFileArgument(const std::vector<std::wstring>& arguments, const FileOpener& open)
{
    const std::wstring path = GetFileArgument(arguments);
    // The second attempt runs only when the first, as a desktop, returned false; its own result is
    // ignored.
    if (!path.empty() && !open(path, true))
        open(path, false);
    return true;
}

std::wstring ArgumentParser::GetFileArgument(const std::vector<std::wstring>& arguments)
{
    // The empty product name does no harm: for "--version" the text still holds a space and the
    // version, so it is not taken for a file.
    if (arguments.size() != 1 || arguments.front() == kExtendedSwitch || !GetInfoText(arguments, {}).empty())
        return {};
    return arguments.front();
}

std::wstring ArgumentParser::GetRefusal(const std::vector<std::wstring>& arguments)
{
    if (arguments.size() > 1)
        return L"Program otwiera jeden plik naraz i przyjmuje jeden argument; pominięto argumenty wiersza poleceń (" +
               std::to_wstring(arguments.size()) + L").";
    if (arguments.size() == 1 && arguments.front().empty())
        return L"Pominięto pusty argument wiersza poleceń: nie wskazuje żadnego pliku.";
    return {};
}

std::wstring ArgumentParser::GetInfoText(const std::vector<std::wstring>& arguments, const std::wstring& productName)
{
    if (arguments.size() != 1)
        return {};
    if (arguments.front() == L"--help")
        return kUsage;
    if (arguments.front() == L"--version")
        return productName + L" " + GetAppVersionText() + L"\n";
    return {};
}
