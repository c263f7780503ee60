#pragma once
#include "platform/ui/FileDialog.h"

#include <QString>
#include <QStringList>

// Shows FileDialog requests as Qt's own (not the desktop's) file dialog.
class QtFileDialogShower {
public:
    static FileDialog::Answer Show(const FileDialog::Request& request);
    // "Text (*.v4s)" with "*.v4s" as Qt's "Text (*.v4s)"; "*.*" is "*".
    static QString NameFilter(const FileDialog::Filter& filter);
    static QStringList NameFilters(const std::vector<FileDialog::Filter>& filters);
};
