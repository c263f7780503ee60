#pragma once
#include <mutex>
#include <string>

// A system library opened by its ABI name ("libcurl.so.4") the first time a
// feature needs it, not when the program starts: a start then pays neither
// its mapping and relocation nor its own start-up code. Safe to open from
// several threads; it stays loaded for the rest of the process.
class LazyLibrary {
public:
    explicit LazyLibrary(const char* fileName) : m_fileName(fileName) {}
    LazyLibrary(const LazyLibrary&) = delete;
    LazyLibrary& operator=(const LazyLibrary&) = delete;

    // Opens the library and runs `resolve` once; false, with the reason in
    // Error(), when the library or one of the functions asked for by
    // `resolve` is missing.
    template <class Resolve>
    bool Open(Resolve resolve)
    {
        std::call_once(m_once, [&] {
            if (OpenFile())
                resolve(*this);
        });
        return m_error.empty();
    }

    // The function `name` as the pointer type `Function`; null, with the
    // reason kept for Error(), when the library does not have it.
    template <class Function>
    void Find(const char* name, Function& function)
    {
        function = reinterpret_cast<Function>(FindSymbol(name));
    }

    const std::wstring& Error() const { return m_error; }

    // Whether the library is in the process already, linked or opened by
    // another library, so that opening it costs nothing.
    bool IsInProcess() const;

private:
    bool OpenFile();
    void* FindSymbol(const char* name);

    const char* m_fileName;
    void* m_handle = nullptr;
    std::once_flag m_once;
    std::wstring m_error;
};
