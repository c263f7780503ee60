#pragma once
#include <canberra.h>

#include <cstdint>
#include <string>

// libcanberra and ALSA as the sound player uses them, opened when the first
// sound needs them, not when the program starts: with their codecs and
// sound-system chain they cost a start eight libraries, and most starts
// play nothing.
class SoundLibrary {
public:
    struct Functions {
        int (*contextCreate)(ca_context** context);
        int (*contextChangeProps)(ca_context* context, ...);
        int (*contextOpen)(ca_context* context);
        int (*contextDestroy)(ca_context* context);
        int (*contextPlayFull)(ca_context* context, std::uint32_t id, ca_proplist* properties,
                               ca_finish_callback_t callback, void* user);
        int (*contextCancel)(ca_context* context, std::uint32_t id);
        int (*proplistCreate)(ca_proplist** properties);
        int (*proplistSets)(ca_proplist* properties, const char* key, const char* value);
        int (*proplistDestroy)(ca_proplist* properties);
        const char* (*strerror)(int code);
    };

    // libcanberra's functions, the library opened first and ALSA's
    // complaints routed to the log; null, with the reason in `error`, when
    // it cannot be opened.
    static const Functions* Load(std::string& error);
    // libcanberra's words for a result; the reason itself when the library
    // cannot be opened.
    static std::string ErrorText(int result);

    // ALSA's complaints (no card, no device) go to the log, not to standard
    // error: ALSA is opened for it when `load`, else only routed when
    // something in the process has opened it already.
    static void RouteAlsaErrorsToLog(bool load);
};
