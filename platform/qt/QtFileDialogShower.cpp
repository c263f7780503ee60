#include "platform/qt/QtFileDialogShower.h"

#include "platform/qt/QtConvert.h"
#include "platform/qt/QtWndPeer.h"
#include "platform/qt/QtWndWidget.h"
#include "platform/ui/Wnd.h"

#include <QFileDialog>

QString QtFileDialogShower::NameFilter(const FileDialog::Filter& filter)
{
    QString description = QtConvert::ToQString(filter.description).trimmed();
    // Qt reads the patterns from the last parentheses: the description's
    // own "(*.v4s)" goes, the real patterns come instead.
    if (description.endsWith(u')')) {
        const qsizetype open = description.lastIndexOf(u'(');
        if (open > 0)
            description = description.left(open).trimmed();
    }
    QStringList patterns;
    for (const std::wstring& pattern : filter.patterns)
        patterns << (pattern == L"*.*" ? QStringLiteral("*") : QtConvert::ToQString(pattern));
    if (patterns.isEmpty())
        patterns << QStringLiteral("*");
    return description + QStringLiteral(" (") + patterns.join(u' ') + u')';
}

QStringList QtFileDialogShower::NameFilters(const std::vector<FileDialog::Filter>& filters)
{
    QStringList names;
    for (const FileDialog::Filter& filter : filters)
        names << NameFilter(filter);
    return names;
}

FileDialog::Answer QtFileDialogShower::Show(const FileDialog::Request& request)
{
    QWidget* parent = request.parent ? QtWndPeer::WidgetOf(*request.parent->GetTopLevelParent()) : nullptr;
    QFileDialog dialog(parent, QtConvert::ToQString(request.title), QtConvert::ToQString(request.folder));
    // The program asks about overwriting itself, after adding the extension.
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(request.open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(request.open && request.fileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    const QStringList filters = NameFilters(request.filters);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        if (request.filterIndex >= 0 && request.filterIndex < filters.size())
            dialog.selectNameFilter(filters.at(request.filterIndex));
    }
    if (!request.fileName.empty())
        dialog.selectFile(QtConvert::ToQString(request.fileName));
    FileDialog::Answer answer;
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return answer;
    answer.accepted = true;
    answer.path = QtConvert::ToWString(dialog.selectedFiles().constFirst());
    answer.filterIndex = static_cast<int>(filters.indexOf(dialog.selectedNameFilter()));
    return answer;
}
