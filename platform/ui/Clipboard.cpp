/*
 * Passes clipboard text to the installed functions and, where one is empty, uses a string kept in
 * the process. That state is a function-local static, built on first use.
 */
#include "platform/ui/Clipboard.h"

namespace {

struct Backend {
    Clipboard::Setter setter;
    Clipboard::Getter getter;
    std::wstring ownText;
};

Backend& TheBackend()
{
    static Backend backend;
    return backend;
}

} // namespace

void Clipboard::SetText(const std::wstring& text)
{
    Backend& backend = TheBackend();
    if (backend.setter)
        backend.setter(text);
    else
        backend.ownText = text;
}

std::wstring Clipboard::GetText()
{
    const Backend& backend = TheBackend();
    return backend.getter ? backend.getter() : backend.ownText;
}

void Clipboard::SetBackend(Setter setter, Getter getter)
{
    Backend& backend = TheBackend();
    backend.setter = std::move(setter);
    // With an empty getter, GetText answers from ownText again.
    backend.getter = std::move(getter);
}
