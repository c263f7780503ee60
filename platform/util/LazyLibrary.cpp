#include "platform/util/LazyLibrary.h"

#include "platform/util/TextHelper.h"

#include <dlfcn.h>

namespace {

std::wstring LoaderError()
{
    const char* text = dlerror();
    return text != nullptr ? TextHelper::FromUtf8(text) : std::wstring(L"unknown loader error");
}

} // namespace

bool LazyLibrary::OpenFile()
{
    m_handle = dlopen(m_fileName, RTLD_NOW | RTLD_LOCAL);
    if (m_handle == nullptr)
        m_error = LoaderError();
    return m_handle != nullptr;
}

bool LazyLibrary::IsInProcess() const
{
    void* handle = dlopen(m_fileName, RTLD_NOW | RTLD_NOLOAD);
    if (handle != nullptr)
        dlclose(handle);
    return handle != nullptr;
}

void* LazyLibrary::FindSymbol(const char* name)
{
    void* symbol = m_handle != nullptr ? dlsym(m_handle, name) : nullptr;
    if (symbol == nullptr && m_error.empty())
        m_error = LoaderError();
    return symbol;
}
