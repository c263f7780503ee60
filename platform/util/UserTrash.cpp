/*
 * Forwards each move to the one process-wide backend, built empty on first use; while it is empty,
 * moves are refused.
 */
#include "platform/util/UserTrash.h"

namespace {

UserTrash::Mover& TheMover()
{
    static UserTrash::Mover mover;
    return mover;
}

} // namespace

bool UserTrash::Move(const std::wstring& path, std::wstring& error)
{
    if (TheMover())
        return TheMover()(path, error);
    error = L"kosz systemu nie jest dostępny";
    return false;
}

void UserTrash::SetBackend(Mover mover)
{
    TheMover() = std::move(mover);
}
