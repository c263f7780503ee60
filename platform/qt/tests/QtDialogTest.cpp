#include "platform/qt/QtFileDialogShower.h"
#include "platform/qt/QtWndPeer.h"
#include "platform/qt/QtWndWidget.h"
#include "platform/res/DialogResource.h"
#include "platform/ui/ComboBoxCtrl.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DialogStyles.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageBox.h"
#include "platform/util/OPath.h"

#include "QtTestSupport.h"
#include "QtTestOutput.h"
#include "platform/qt/QtWarningLog.h"
#include "platform/util/testing/UniqueTestFolder.h"

#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include <cstdlib>

#include <filesystem>
#include <string>
#include <vector>

namespace {

void SendKey(QWidget* widget, int key, const QString& text = {}, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(widget, &release);
}

void SendText(QWidget* widget, const QString& text)
{
    for (const QChar character : text)
        SendKey(widget, 0, QString(character));
}

constexpr std::string_view kTemplate = "caption\tNowy alert\n"
                                       "size\t220\t118\n"
                                       "control\tbutton\t-1\t5\t3\t210\t52\tInstrument\tBS_GROUPBOX\n"
                                       "control\tstatic\t-1\t12\t16\t40\t8\t&Nazwa:\n"
                                       "control\tedit\t10\t60\t14\t145\t12\n"
                                       "control\tstatic\t-1\t12\t34\t40\t8\t&Rynek:\n"
                                       "control\tcombobox\t11\t60\t32\t145\t60\t\tCBS_DROPDOWNLIST\n"
                                       "control\tbutton\t12\t10\t62\t90\t10\tPowiadom &dźwiękiem\tBS_AUTOCHECKBOX\n"
                                       "control\tbutton\t13\t10\t76\t60\t10\tKupno\tBS_AUTORADIOBUTTON WS_GROUP\n"
                                       "control\tbutton\t14\t75\t76\t60\t10\tSprzedaż\tBS_AUTORADIOBUTTON\n"
                                       "control\tlistbox\t15\t140\t58\t75\t34\t\tWS_GROUP\n"
                                       "control\tbutton\t1\t110\t98\t50\t14\tOK\tBS_DEFPUSHBUTTON WS_GROUP\n"
                                       "control\tbutton\t2\t165\t98\t50\t14\tAnuluj\n";

class AlertDialog : public Dialog {
public:
    std::wstring name = L"KGHM";
    int market = 1;
    int sound = 1;
    int side = 0;
    int Run()
    {
        DialogTemplate dialogTemplate;
        std::vector<std::wstring> problems;
        EXPECT_TRUE(DialogResource::Parse(kTemplate, L"alert.dlg", dialogTemplate, problems));
        return DoModalIndirect(dialogTemplate);
    }

protected:
    bool OnInitDialog() override
    {
        auto* combo = dynamic_cast<ComboBoxCtrl*>(GetDlgItem(11));
        for (const wchar_t* text : {L"Akcje", L"Kontrakty", L"Obligacje"})
            combo->AddString(text);
        auto* list = dynamic_cast<ListBoxCtrl*>(GetDlgItem(15));
        for (const wchar_t* text : {L"Kurs", L"Wolumen", L"Obrót", L"Zmiana %"})
            list->AddString(text);
        list->SetCurSel(1);
        return Dialog::OnInitDialog();
    }
    void DoDataExchange(DataExchange& exchange) override
    {
        DDX_Text(exchange, 10, name);
        DDX_CBIndex(exchange, 11, market);
        DDX_Check(exchange, 12, sound);
        DDX_Radio(exchange, 13, side);
    }
};

TEST(QtDialogTest, ADialogShowsItsControlsAndAnswersKeysOnQt)
{
    QtWarningLog warnings;
    Wnd frame;
    ASSERT_TRUE(frame.Create(L"Pulpit", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 800, 600}));
    AlertDialog dialog;
    bool saved = false;
    QTimer::singleShot(50, [&] {
        QtWndWidget* widget = QtWndPeer::WidgetOf(dialog);
        ASSERT_NE(widget, nullptr);
        EXPECT_TRUE(widget->isVisible() && widget->isWindow());
        // Keys reach the focused edit whichever widget Qt gives them to.
        SendKey(widget, Qt::Key_End);
        SendText(widget, QStringLiteral(" SA"));
        SendKey(widget, Qt::Key_Tab);
        SendKey(widget, Qt::Key_Down);
        SendKey(widget, Qt::Key_Tab);
        SendKey(widget, Qt::Key_Space);
        saved = QtUIHost::SaveScreenshotPng(dialog, QtTestOutputPath("dialog.png"));
        SendKey(widget, Qt::Key_Return);
    });
    EXPECT_EQ(dialog.Run(), static_cast<int>(IDOK));
    EXPECT_TRUE(saved);
    EXPECT_EQ(dialog.name, L"KGHM SA");
    EXPECT_EQ(dialog.market, 2);
    EXPECT_EQ(dialog.sound, 0);
    EXPECT_TRUE(warnings.All().empty()) << warnings.All();
}

TEST(QtDialogTest, AMessageBoxShowsAndAnswers)
{
    QtWarningLog warnings;
    bool saved = false;
    QTimer::singleShot(50, [&] {
        Wnd* box = UILoop::Current()->GetModalWindow();
        ASSERT_NE(box, nullptr);
        saved = QtUIHost::SaveScreenshotPng(*box, QtTestOutputPath("message-box.png"));
        SendKey(QtWndPeer::WidgetOf(*box), Qt::Key_Tab);
        SendKey(QtWndPeer::WidgetOf(*box), Qt::Key_Return);
    });
    EXPECT_EQ(MessageBox(nullptr, L"Pulpit \"Sesja\" został zmieniony.\nCzy zapisać zmiany przed zamknięciem?",
                         L"Valmoro 4", MB_YESNOCANCEL | MB_ICONQUESTION),
              static_cast<int>(IDNO));
    EXPECT_TRUE(saved);
    EXPECT_TRUE(warnings.All().empty()) << warnings.All();
}

TEST(QtDialogTest, TheFileDialogIsQtsOwnWithTheFiltersConverted)
{
    EXPECT_EQ(QtFileDialogShower::NameFilters(FileDialog::ParseFilter(L"Pulpit (*.v4s)|*.v4s|Obrazy|*.png;*.bmp|"
                                                                       L"Wszystkie (*.*)|*.*||")),
              (QStringList{"Pulpit (*.v4s)", "Obrazy (*.png *.bmp)", "Wszystkie (*)"}));

    // Qt's dialog reads the standard places; under CI there is no runtime
    // folder, which Qt would warn about.
    const std::filesystem::path folder = UniqueTestFolder("qt-file-dialog-test");
    std::filesystem::create_directories(folder / "runtime");
    std::filesystem::permissions(folder / "runtime", std::filesystem::perms::owner_all);
    const bool setRuntime = std::getenv("XDG_RUNTIME_DIR") == nullptr;
    if (setRuntime)
        setenv("XDG_RUNTIME_DIR", (folder / "runtime").c_str(), 1);
    QtWarningLog warnings;
    QString filterShown;
    QTimer::singleShot(100, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->testOption(QFileDialog::DontUseNativeDialog));
        filterShown = dialog->selectedNameFilter();
        auto* name = dialog->findChild<QLineEdit*>();
        ASSERT_NE(name, nullptr);
        name->setText(QStringLiteral("Sesja"));
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    });
    FileDialog save(false, L"v4s", L"", OFN_OVERWRITEPROMPT, L"Pulpit (*.v4s)|*.v4s|Wszystkie (*.*)|*.*||");
    save.SetInitialFolder(OPath::FromFsPath(folder));
    EXPECT_EQ(save.DoModal(), static_cast<int>(IDOK));
    EXPECT_EQ(filterShown, QStringLiteral("Pulpit (*.v4s)"));
    EXPECT_EQ(save.GetPathName(), OPath::FromFsPath(folder / "Sesja.v4s"));
    if (setRuntime)
        unsetenv("XDG_RUNTIME_DIR");
    std::filesystem::remove_all(folder);
    // The offscreen platform cannot pass on the size limits Qt's own dialog
    // sets; window systems can.
    const std::string offscreenOnly = "does not support propagateSizeHints";
    EXPECT_TRUE(warnings.All(offscreenOnly).empty()) << warnings.All(offscreenOnly);
}

} // namespace
