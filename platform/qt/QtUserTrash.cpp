/*
 * Gives UserTrash a callback that answers a failed move with false and Qt's error text, and leaves
 * `error` untouched when the move succeeds.
 */
#include "platform/qt/QtUserTrash.h"

#include "platform/qt/QtConvert.h"
#include "platform/util/UserTrash.h"

#include <QFile>

void QtUserTrash::Install()
{
    UserTrash::SetBackend([](const std::wstring& path, std::wstring& error) {
        QFile file(QtConvert::ToQString(path));
        if (file.moveToTrash())
            return true;
        error = QtConvert::ToWString(file.errorString());
        return false;
    });
}

void QtUserTrash::Uninstall()
{
    UserTrash::SetBackend({});
}
