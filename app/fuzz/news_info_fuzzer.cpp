// Feeds arbitrary bytes to the reader of the installed news information
// ("InstallSettings/<product>/VersionInfo.xml" beside the program).
#include "app/ReadNewsInfo.h"
#include "platform/util/OPath.h"
#include "platform/util/testing/FuzzInputFile.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool folderSet = (OPath::SetProgramFolderOverride(OPath::FromFsPath(FuzzFolder())), true);
    (void)folderSet;
    FuzzInputFile(data, size, "InstallSettings/" + OPath::ToFsPath(OPath::GetProductName()).string() + "/VersionInfo.xml");
    std::wstring programFile, versionText;
    ReadNewsInfo(programFile, versionText);
    return 0;
}
