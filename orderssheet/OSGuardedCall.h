#pragma once
#include "platform/threading/Log.h"

#include <exception>

// Runs a UI handler of the sheet's panes so that no exception leaves it:
// what is thrown is logged under the handler's name and the UI goes on.
template <class Work>
bool OSGuardedCall(const wchar_t* function, Work&& work)
{
    try {
        work();
        return true;
    } catch (const std::exception& e) {
        Log::WriteErrorEx(e, L"Valmoro 4", function, __LINE__);
    } catch (...) {
        Log::WriteError(L"Nieznany wyjątek.", L"Valmoro 4", function, __LINE__);
    }
    return false;
}
