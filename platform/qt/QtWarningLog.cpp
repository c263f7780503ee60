/*
 * Collects Qt's messages above info level in one process-wide list, through a handler the
 * constructor installs and the destructor swaps for the previous one.
 */
#include "platform/qt/QtWarningLog.h"

#include <QString>
#include <QtGlobal>

#include <mutex>
#include <vector>

namespace {

std::mutex g_mutex;   // Qt may warn from its own threads
std::vector<std::string> g_messages;
QtMessageHandler g_previous = nullptr;

// Passes nothing on to g_previous, so debug and info texts vanish meanwhile.
void Record(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtDebugMsg || type == QtInfoMsg)
        return;
    std::lock_guard lock(g_mutex);
    g_messages.push_back(text.toStdString());
}

} // namespace

QtWarningLog::QtWarningLog()
{
    {
        std::lock_guard lock(g_mutex);
        g_messages.clear();
    }
    g_previous = qInstallMessageHandler(&Record);
}

QtWarningLog::~QtWarningLog()
{
    qInstallMessageHandler(g_previous);
}

std::string QtWarningLog::All(const std::string& besides)
{
    std::lock_guard lock(g_mutex);
    std::string all;
    for (const std::string& message : g_messages) {
        // An empty `besides` is found in every string; without the first test the default would
        // drop all messages.
        if (besides.empty() || message.find(besides) == std::string::npos)
            all += message + "\n";
    }
    return all;
}
