#include "platform/util/LazyLibrary.h"

#include "platform/util/TextHelper.h"

#include <dlfcn.h>
#include <link.h>

#include <string_view>

namespace {

std::string_view FileNameOf(std::string_view path)
{
    return path.substr(path.rfind('/') + 1);
}

int FindLoaded(dl_phdr_info* info, std::size_t /*size*/, void* wanted)
{
    const std::string_view name = FileNameOf(info->dlpi_name != nullptr ? info->dlpi_name : "");
    return !name.empty() && name == *static_cast<const std::string_view*>(wanted) ? 1 : 0;
}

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
    // By the loaded files' names: a dlopen that only looks (RTLD_NOLOAD)
    // still searches the library path and opens the file, half a millisecond
    // of a start.
    std::string_view wanted = FileNameOf(m_fileName);
    return dl_iterate_phdr(&FindLoaded, &wanted) != 0;
}

void* LazyLibrary::FindSymbol(const char* name)
{
    void* symbol = m_handle != nullptr ? dlsym(m_handle, name) : nullptr;
    if (symbol == nullptr && m_error.empty())
        m_error = LoaderError();
    return symbol;
}
