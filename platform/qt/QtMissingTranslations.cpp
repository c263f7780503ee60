/*
 * Looks a text up in a small fixed table, where both context and source must match exactly, case
 * included.
 */
#include "platform/qt/QtMissingTranslations.h"

#include <cstring>

namespace {

struct Missing {
    const char* context;
    const char* source;
    const char* polish;
};

constexpr Missing kMissing[] = {
    {"QPrintSettingsOutput", "Pages", "Strony"},
};

} // namespace

QString QtMissingTranslations::translate(const char* context, const char* sourceText, const char* /*disambiguation*/,
                                         int /*n*/) const
{
    if (!context || !sourceText)
        return {};
    for (const Missing& missing : kMissing)
        if (std::strcmp(context, missing.context) == 0 && std::strcmp(sourceText, missing.source) == 0)
            return QString::fromUtf8(missing.polish);
    // A null string, unlike an empty one, makes Qt ask the next translator.
    return {};
}
