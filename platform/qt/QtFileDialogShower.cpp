#include "platform/qt/QtFileDialogShower.h"

#include "platform/qt/QtConvert.h"
#include "platform/qt/QtWndPeer.h"
#include "platform/qt/QtWndWidget.h"
#include "platform/ui/Wnd.h"

#include <QFileDialog>

namespace {

// Qt's own dialog opens a folder whose name is typed. A save dialog given
// the name of a file that keeps a folder of its own beside it (a desktop
// and its panels) means the file: it is chosen, and the program asks about
// replacing it as when the file is clicked.
class SaveOverFolderDialog : public QFileDialog {
public:
    SaveOverFolderDialog(QWidget* parent, const FileDialog::Request& request)
        : QFileDialog(parent, QtConvert::ToQString(request.title), QtConvert::ToQString(request.folder)),
          m_request(request)
    {
    }

    // The file chosen in place of its folder; empty when none was.
    const QString& GetFileOfFolder() const { return m_fileOfFolder; }

    void accept() override
    {
        const QStringList files = selectedFiles();
        if (acceptMode() == AcceptSave && files.size() == 1) {
            const qsizetype index = nameFilters().indexOf(selectedNameFilter());
            const bool known = index >= 0 && index < static_cast<qsizetype>(m_request.filters.size());
            const std::wstring file = FileDialog::FileOfItsFolder(
                QtConvert::ToWString(files.constFirst()),
                known ? &m_request.filters[static_cast<std::size_t>(index)] : nullptr, m_request.defaultExt);
            if (!file.empty()) {
                m_fileOfFolder = QtConvert::ToQString(file);
                QDialog::accept();
                return;
            }
        }
        QFileDialog::accept();
    }

private:
    const FileDialog::Request& m_request;
    QString m_fileOfFolder;
};

} // namespace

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
    SaveOverFolderDialog dialog(parent, request);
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
    const QString chosen = dialog.GetFileOfFolder();
    answer.path = QtConvert::ToWString(chosen.isEmpty() ? dialog.selectedFiles().constFirst() : chosen);
    answer.filterIndex = static_cast<int>(filters.indexOf(dialog.selectedNameFilter()));
    return answer;
}
