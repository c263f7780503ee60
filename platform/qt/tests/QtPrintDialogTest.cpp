#include "platform/ui/PagePrinter.h"
#include "platform/util/OPath.h"
#include "platform/util/testing/UniqueTestFolder.h"

#include "QtTestOutput.h"
#include "QtTestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include <filesystem>
#include <string>

namespace {

// What the print dialog showed before it was closed: the file name
// "Drukuj do pliku (PDF)" proposes and every button's and label's text.
struct ShownPrintDialog {
    bool shown = false;
    QString fileName;
    QStringList texts;
};

ShownPrintDialog ShowPrintDialog(const char* screenshot)
{
    ShownPrintDialog seen;
    QTimer::singleShot(0, [&] {
        QtTestEnvironment::PumpUntil([] { return QApplication::activeModalWidget() != nullptr; });
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog)
            return;
        seen.shown = true;
        if (auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename")))
            seen.fileName = file->text();
        for (const QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
            seen.texts << button->text();
        for (const QLabel* label : dialog->findChildren<QLabel*>())
            seen.texts << label->text();
        EXPECT_TRUE(dialog->grab().save(QString::fromStdWString(QtTestOutputPath(screenshot))));
        dialog->close();
    });
    const PagePrinter::Document document{L"Tabela 1", {400, 300}, false, 2, [](Graphics&, int) {}};
    EXPECT_FALSE(PagePrinter::PrintWithDialog(document, nullptr)) << "closed without printing";
    return seen;
}

} // namespace

// Qt's print dialog as "Drukuj..." shows it: every caption in Polish, and
// "Drukuj do pliku (PDF)" proposing the file in the user's documents, as
// "Zapisz jako PDF..." does, not in the folder the program was started in.
// Without a documents folder it proposes the folder above, which exists:
// Qt calls a file in a missing folder read-only.
TEST(QtPrintDialogTest, ThePrintDialogIsPolishAndProposesAFileInTheDocuments)
{
    const std::filesystem::path root = UniqueTestFolder("qt-print-dialog");
    OPath::SetTestRoot(OPath::FromFsPath(root));
    const std::wstring documents = OPath::GetDocumentsFolder();
    std::filesystem::create_directories(OPath::ToFsPath(documents));
    const ShownPrintDialog seen = ShowPrintDialog("print-dialog.png");
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.fileName.toStdWString(), OPath::Combine(documents, L"Tabela 1.pdf"));
    EXPECT_TRUE(seen.texts.contains(QStringLiteral("Strony"))) << seen.texts.join(QStringLiteral(" | ")).toStdString();
    for (const char* english : {"Pages", "Print all", "Copies", "Options", "Properties", "Print"})
        EXPECT_FALSE(seen.texts.contains(QString::fromUtf8(english))) << english;

    std::filesystem::remove_all(OPath::ToFsPath(documents));
    const ShownPrintDialog withoutDocuments = ShowPrintDialog("print-dialog-no-documents.png");
    ASSERT_TRUE(withoutDocuments.shown);
    EXPECT_EQ(withoutDocuments.fileName.toStdWString(), OPath::Combine(OPath::FromFsPath(root), L"Tabela 1.pdf"));
    OPath::SetTestRoot({});
    std::filesystem::remove_all(root);
}
