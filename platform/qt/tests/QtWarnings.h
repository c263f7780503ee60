#pragma once
#include "platform/util/OPath.h"

#include <QString>
#include <QtGlobal>

#include <filesystem>
#include <string>
#include <vector>

// Qt's warnings while it lives; the layer's widgets must cause none.
class QtWarnings {
public:
    QtWarnings()
    {
        s_messages.clear();
        s_previous = qInstallMessageHandler(&Record);
    }
    ~QtWarnings() { qInstallMessageHandler(s_previous); }
    QtWarnings(const QtWarnings&) = delete;
    QtWarnings& operator=(const QtWarnings&) = delete;

    // Every warning, a line each; empty when there was none. `besides`
    // is a warning of the test platform itself that the test expects.
    static std::string All(const std::string& besides = {})
    {
        std::string all;
        for (const std::string& message : s_messages) {
            if (besides.empty() || message.find(besides) == std::string::npos)
                all += message + "\n";
        }
        return all;
    }

private:
    static void Record(QtMsgType type, const QMessageLogContext&, const QString& text)
    {
        if (type != QtDebugMsg && type != QtInfoMsg)
            s_messages.push_back(text.toStdString());
    }
    static inline QtMessageHandler s_previous = nullptr;
    static inline std::vector<std::string> s_messages;
};

// A file in the folder of the screenshots tests write for a person to see.
inline std::wstring QtTestOutputPath(const char* name)
{
    std::filesystem::create_directories(VALMORO_TEST_OUTPUT_DIR);
    return OPath::FromFsPath(std::filesystem::path(VALMORO_TEST_OUTPUT_DIR) / name);
}
