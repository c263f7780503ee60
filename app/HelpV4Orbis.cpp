/*
 * Reads the installation values anew on each call and opens the help address; an empty one gives a
 * logged warning and false.
 */
#include "app/HelpV4Orbis.h"

#include "app/ExternalProgram.h"
#include "app/InstallationSettings.h"
#include "platform/threading/Log.h"

bool HelpV4Orbis::ShowHelp()
{
    InstallationSettings installation;
    installation.Load();
    if (installation.helpAddress.empty()) {
        Log::WriteWarning(L"Nie ustawiono adresu pomocy", L"Valmoro 4", L"HelpV4Orbis::ShowHelp", __LINE__);
        return false;
    }
    return ExternalProgram::OpenWebAddress(installation.helpAddress);
}
