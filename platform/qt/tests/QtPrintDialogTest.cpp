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

// Qt's print dialog as "Drukuj..." shows it: every caption in Polish, and
// "Drukuj do pliku (PDF)" proposing the file in the user's documents, as
// "Zapisz jako PDF..." does, not in the folder the program was started in.
TEST(QtPrintDialogTest, ThePrintDialogIsPolishAndProposesAFileInTheDocuments)
{
    const std::filesystem::path root = UniqueTestFolder("qt-print-dialog");
    OPath::SetTestRoot(OPath::FromFsPath(root));
    QString fileName;
    QStringList texts;
    bool shown = false;
    QTimer::singleShot(0, [&] {
        QtTestEnvironment::PumpUntil([] { return QApplication::activeModalWidget() != nullptr; });
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog)
            return;
        shown = true;
        if (auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename")))
            fileName = file->text();
        for (const QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
            texts << button->text();
        for (const QLabel* label : dialog->findChildren<QLabel*>())
            texts << label->text();
        EXPECT_TRUE(dialog->grab().save(QString::fromStdWString(QtTestOutputPath("print-dialog.png"))));
        dialog->close();
    });
    const PagePrinter::Document document{L"Tabela 1", {400, 300}, false, 2, [](Graphics&, int) {}};
    EXPECT_FALSE(PagePrinter::PrintWithDialog(document, nullptr)) << "closed without printing";
    ASSERT_TRUE(shown);
    EXPECT_EQ(fileName.toStdWString(), OPath::Combine(OPath::GetDocumentsFolder(), L"Tabela 1.pdf"));
    EXPECT_TRUE(texts.contains(QStringLiteral("Strony"))) << texts.join(QStringLiteral(" | ")).toStdString();
    for (const char* english : {"Pages", "Print all", "Copies", "Options", "Properties", "Print"})
        EXPECT_FALSE(texts.contains(QString::fromUtf8(english))) << english;
    OPath::SetTestRoot({});
    std::filesystem::remove_all(root);
}
