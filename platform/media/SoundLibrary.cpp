/*
 * Opens libcanberra and ALSA at run time and fills tables of function pointers from them. Load
 * resolves the libcanberra table, then turns to ALSA to install a handler that writes its errors
 * to the log. The library objects and both tables are static and shared by the whole process. The
 * handler reads the ALSA table, so that table has to be filled before the handler is installed.
 */
#include "platform/media/SoundLibrary.h"

#include "platform/threading/Log.h"
#include "platform/util/LazyLibrary.h"
#include "platform/util/TextHelper.h"

#include <alsa/asoundlib.h>

#include <cstdarg>
#include <cstdio>

namespace {

// The ABI names the program was built against.
constexpr char kCanberraFile[] = "libcanberra.so.0";
constexpr char kAlsaFile[] = "libasound.so.2";

// The library object is built on the first call, so it costs nothing at program start; later calls
// get the same one.
LazyLibrary& Canberra()
{
    static LazyLibrary library(kCanberraFile);
    return library;
}

LazyLibrary& Alsa()
{
    static LazyLibrary library(kAlsaFile);
    return library;
}

struct AlsaFunctions {
    int (*setErrorHandler)(snd_lib_error_handler_t handler);
    const char* (*strerror)(int error);
};

AlsaFunctions g_alsa{};

void AlsaErrorToLog(const char* file, int line, const char* function, int error, const char* format, ...)
{
    char text[512];
    va_list arguments;
    va_start(arguments, format);
    // vsnprintf cuts a message longer than 511 characters and still ends it with a zero.
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    std::string message = std::string("ALSA: ") + text;
    // With error 0 there is no code to explain, and the message goes out without the bracketed
    // text.
    if (error != 0)
        message += std::string(" (") + g_alsa.strerror(error) + ")";
    Log::WriteInfo(TextHelper::FromUtf8(message), L"SoundPlayer", TextHelper::FromUtf8(function ? function : ""),
                   file ? line : 0);
}

} // namespace

const SoundLibrary::Functions* SoundLibrary::Load(std::string& error)
{
    // Static, because callers keep the returned pointer after this call.
    static Functions functions{};
    const bool opened = Canberra().Open([](LazyLibrary& library) {
        library.Find("ca_context_create", functions.contextCreate);
        library.Find("ca_context_change_props", functions.contextChangeProps);
        library.Find("ca_context_open", functions.contextOpen);
        library.Find("ca_context_destroy", functions.contextDestroy);
        library.Find("ca_context_play_full", functions.contextPlayFull);
        library.Find("ca_context_cancel", functions.contextCancel);
        library.Find("ca_proplist_create", functions.proplistCreate);
        library.Find("ca_proplist_sets", functions.proplistSets);
        library.Find("ca_proplist_destroy", functions.proplistDestroy);
        library.Find("ca_strerror", functions.strerror);
    });
    if (!opened) {
        error = std::string(kCanberraFile) + ": " + TextHelper::ToUtf8(Canberra().Error());
        return nullptr;
    }
    // libcanberra's ALSA driver opens ALSA, whose complaints come from then on.
    RouteAlsaErrorsToLog(true);
    return &functions;
}

std::string SoundLibrary::ErrorText(int result)
{
    std::string error;
    const Functions* functions = Load(error);
    return functions ? functions->strerror(result) : error;
}

void SoundLibrary::RouteAlsaErrorsToLog(bool load)
{
    if (!load && !Alsa().IsInProcess())
        return;
    Alsa().Open([](LazyLibrary& library) {
        // Filled aside and copied when the library reports no error, so a failed lookup leaves
        // g_alsa as it was. The copy comes before the handler is set, since AlsaErrorToLog calls
        // g_alsa.strerror.
        AlsaFunctions found{};
        library.Find("snd_lib_error_set_handler", found.setErrorHandler);
        library.Find("snd_strerror", found.strerror);
        if (library.Error().empty()) {
            g_alsa = found;
            g_alsa.setErrorHandler(&AlsaErrorToLog);
        }
    });
}
