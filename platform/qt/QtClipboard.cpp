/*
 * Backs the window layer's clipboard with the application's own, looked up on each call, so text
 * passes as plain strings both ways.
 */
#include "platform/qt/QtClipboard.h"

#include "platform/qt/QtConvert.h"
#include "platform/ui/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

void QtClipboard::Install()
{
    Clipboard::SetBackend([](const std::wstring& text) { QGuiApplication::clipboard()->setText(QtConvert::ToQString(text)); },
                          [] { return QtConvert::ToWString(QGuiApplication::clipboard()->text()); });
}

void QtClipboard::Uninstall()
{
    Clipboard::SetBackend({}, {});
}
