/*
 * Drives modal dialogs, message boxes and the file dialog through Qt and checks the answers they
 * give. Showing one blocks the caller in a nested event loop, so a test first arms a timer, whose
 * callback finds the open window, acts on it and closes it. The callbacks leave what they saw in
 * locals of the test, which compares them, and the dialog's own fields, once the modal call has
 * returned. The dialogs under test are built from template texts in memory.
 */
#include "platform/qt/QtFileDialogShower.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/QtWndPeer.h"
#include "platform/qt/QtWndWidget.h"
#include "platform/res/DialogResource.h"
#include "platform/ui/ButtonCtrl.h"
#include "platform/ui/ComboBoxCtrl.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DialogStyles.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageBox.h"
#include "platform/util/OFiles.h"
#include "platform/util/OPath.h"

#include "QtTestSupport.h"
#include "QtTestOutput.h"
#include "platform/qt/QtWarningLog.h"
#include "platform/util/testing/UniqueTestFolder.h"

#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QTimer>

#include <cstdlib>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Both events go out with sendEvent, so they are handled before the call returns and the next line
// can already read the new focus or state.
void SendKey(QWidget* widget, int key, const QString& text = {}, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(widget, &release);
}

// Sent one QChar at a time with key code 0, so the receiver has only the event's text to go by.
void SendText(QWidget* widget, const QString& text)
{
    for (const QChar character : text)
        SendKey(widget, 0, QString(character));
}

// Tab-separated: for a control the kind, id, left, top, width, height, caption and styles. The
// edit with id 10 is thus at 60,14 and 145 by 12. WS_GROUP on 13 opens the radio group and on 15
// ends it. The order of the lines is the Tab order the test's keys rely on.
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

// The fields hold the starting values and, after OK, what was left in the controls. The combo box
// and radio values count from zero: market 1 is "Kontrakty", and side 0 is the first button of the
// group, id 13.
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
        // EXPECT rather than ASSERT, because googletest's fatal assertions work only in functions
        // that return void.
        EXPECT_TRUE(DialogResource::Parse(kTemplate, L"alert.dlg", dialogTemplate, problems));
        return DoModalIndirect(dialogTemplate);
    }

protected:
    bool OnInitDialog() override
    {
        auto* combo = dynamic_cast<ComboBoxCtrl*>(GetDlgItem(11));
        // The combo box needs its strings before the exchange sets market, since an index can
        // select only an entry that exists. The base call therefore comes last.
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
        // End has put the caret behind the initial text, so the typed part is appended instead of
        // replacing a selection.
        SendText(widget, QStringLiteral(" SA"));
        SendKey(widget, Qt::Key_Tab);
        // One step down from index 1 gives index 2; the Space that follows then turns the check
        // box from 1 to 0.
        SendKey(widget, Qt::Key_Down);
        SendKey(widget, Qt::Key_Tab);
        SendKey(widget, Qt::Key_Space);
        saved = QtUIHost::SaveScreenshotPng(dialog, QtTestOutputPath("dialog.png"));
        SendKey(widget, Qt::Key_Return);
    });
    // Enter presses the default button, id 1, which is IDOK. The fields are written back from the
    // controls on that path, so they can be compared only after Run.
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
        // The focus starts on Yes, the first button, so one Tab reaches No, and Enter presses the
        // focused button.
        SendKey(QtWndPeer::WidgetOf(*box), Qt::Key_Tab);
        SendKey(QtWndPeer::WidgetOf(*box), Qt::Key_Return);
    });
    EXPECT_EQ(MessageBox(nullptr, L"Pulpit \"Sesja\" został zmieniony.\nCzy zapisać zmiany przed zamknięciem?",
                         L"Valmoro 4", MB_YESNOCANCEL | MB_ICONQUESTION),
              static_cast<int>(IDNO));
    EXPECT_TRUE(saved);
    EXPECT_TRUE(warnings.All().empty()) << warnings.All();
}

// A window made of two inner panels, each a child dialog with a field and a
// check box, over OK (the default, id 12) and Anuluj.
constexpr std::string_view kPanelsTemplate = "caption\tDefinicja\n"
                                             "size\t200\t110\n"
                                             "control\tstatic\t20\t4\t4\t192\t84\n"
                                             "control\tbutton\t12\t90\t92\t50\t14\tOK\tBS_DEFPUSHBUTTON WS_TABSTOP\n"
                                             "control\tbutton\t2\t145\t92\t50\t14\tAnuluj\tWS_TABSTOP\n";
// Used for both panels, so ids 30 and 31 occur twice in the window and an id alone does not
// identify a control.
constexpr std::string_view kPanelTemplate = "size\t190\t40\n"
                                            "style\tWS_CHILD WS_VISIBLE\n"
                                            "control\tedit\t30\t4\t4\t100\t12\t\tWS_TABSTOP\n"
                                            "control\tbutton\t31\t4\t20\t100\t10\t&Wysyłaj\tBS_AUTOCHECKBOX WS_TABSTOP\n";

DialogTemplate ParsedTemplate(std::string_view text)
{
    DialogTemplate parsed;
    std::vector<std::wstring> problems;
    EXPECT_TRUE(DialogResource::Parse(text, L"panels.dlg", parsed, problems));
    return parsed;
}

class PanelsDialog : public Dialog {
public:
    int Run() { return DoModalIndirect(ParsedTemplate(kPanelsTemplate)); }
    Dialog upper;
    Dialog lower;

protected:
    bool OnInitDialog() override
    {
        Dialog::OnInitDialog();
        Wnd* host = GetDlgItem(20);
        EXPECT_TRUE(upper.CreateIndirect(ParsedTemplate(kPanelTemplate), host));
        EXPECT_TRUE(lower.CreateIndirect(ParsedTemplate(kPanelTemplate), host));
        // Both panels come from the same template and would otherwise lie on top of each other.
        lower.MoveWindow(0, 80, 300, 60);
        // By the Windows convention, returning false keeps the focus set here, while true would
        // let the dialog choose its first control. The expected key sequences start from this
        // field.
        GotoDlgCtrl(upper.GetDlgItem(30));
        return false;
    }
    // The low word is the control's id and the high word the notification. Id 12 is not IDOK, so
    // its click is turned into the dialog's result here; other commands go to the base class.
    bool OnCommand(WParam wParam, LParam lParam) override
    {
        // OK of its own id, as "Definicja alertu" has.
        if (LoWord(wParam) == 12 && HiWord(wParam) == BN_CLICKED) {
            EndDialog(12);
            return true;
        }
        return Dialog::OnCommand(wParam, lParam);
    }
};

// The whole window is one ring: Tab and Shift+Tab (Qt's Backtab) go through
// both panels and the window's buttons; Enter in a panel's field is the
// window's OK, Esc its Cancel; Alt with an underlined letter acts.
TEST(QtDialogTest, ADialogOfInnerPanelsIsOneWindowToTheKeys)
{
    QtWarningLog warnings;
    struct Case {
        const char* name;
        int key;
        int result;
    };
    for (const Case& end : {Case{"Enter", Qt::Key_Return, 12}, Case{"Escape", Qt::Key_Escape, IDCANCEL}}) {
        PanelsDialog dialog;
        // The focus after each key: "u" or "l" for a panel, and the id.
        const auto focused = [&] {
            const Wnd* focus = Wnd::GetFocus();
            if (!focus)
                return std::string("-");
            // The window's own buttons have neither panel as their parent, so their prefix is
            // empty: OK gives "12", the upper panel's check box "u31".
            const std::string panel = focus->GetParent() == &dialog.upper   ? "u"
                                      : focus->GetParent() == &dialog.lower ? "l"
                                                                            : "";
            return panel + std::to_string(focus->GetDlgCtrlID());
        };
        std::vector<std::string> forward;
        std::vector<std::string> backward;
        int checked = -1;
        QTimer::singleShot(50, [&] {
            QWidget* widget = QtWndPeer::WidgetOf(dialog);
            ASSERT_NE(widget, nullptr);
            for (int i = 0; i < 5; ++i) {
                SendKey(widget, Qt::Key_Tab, QStringLiteral("\t"));
                forward.push_back(focused());
            }
            for (int i = 0; i < 5; ++i) {
                SendKey(widget, Qt::Key_Backtab, {}, Qt::ShiftModifier);
                backward.push_back(focused());
            }
            SendKey(widget, Qt::Key_W, QStringLiteral("w"), Qt::AltModifier);
            // Both panels have a check box with the same letter. With the focus back at u30 the
            // upper one comes next, and it goes from unchecked to BST_CHECKED.
            checked = dynamic_cast<ButtonCtrl*>(dialog.upper.GetDlgItem(31))->GetCheck();
            SendKey(widget, end.key, end.key == Qt::Key_Return ? QStringLiteral("\r") : QString(QChar(0x1B)));
        });
        EXPECT_EQ(dialog.Run(), end.result) << end.name;
        EXPECT_EQ(forward, (std::vector<std::string>{"u31", "l30", "l31", "12", "2"})) << end.name;
        EXPECT_EQ(backward, (std::vector<std::string>{"12", "l31", "l30", "u31", "u30"})) << end.name;
        EXPECT_EQ(checked, BST_CHECKED) << "Alt+W checks the first \"&Wysyłaj\"";
    }
    EXPECT_TRUE(warnings.All().empty()) << warnings.All();
}

// "&Tak" and "&Nie" answer to Alt with their letter, and to the letter alone.
TEST(QtDialogTest, AMessageBoxAnswersToItsUnderlinedLetters)
{
    struct Case {
        int key;
        QString text;
        Qt::KeyboardModifiers modifiers;
        int answer;
    };
    // The last case types an upper-case T with Shift: the letter is matched whatever its case, and
    // Shift does not stop it.
    for (const Case& press : {Case{Qt::Key_N, QStringLiteral("n"), Qt::AltModifier, IDNO},
                              Case{Qt::Key_T, QStringLiteral("t"), Qt::AltModifier, IDYES},
                              Case{Qt::Key_N, QStringLiteral("n"), Qt::NoModifier, IDNO},
                              Case{Qt::Key_T, QStringLiteral("T"), Qt::ShiftModifier, IDYES}}) {
        QTimer::singleShot(50, [&] {
            Wnd* box = UILoop::Current()->GetModalWindow();
            ASSERT_NE(box, nullptr);
            SendKey(QtWndPeer::WidgetOf(*box), press.key, press.text, press.modifiers);
        });
        EXPECT_EQ(MessageBox(nullptr, L"Usunąć alert \"K&S\"?", L"Valmoro 4", MB_YESNO | MB_ICONQUESTION),
                  press.answer)
            << press.text.toStdString() << " " << press.modifiers;
    }
}

// Qt's dialog reads the standard places; under CI there is no runtime
// folder, which Qt would warn about. A folder for the dialog's files, with
// one made for that while it lives.
class FileDialogFolder {
public:
    // Qt wants the runtime folder open to its owner alone, so the permissions are set before the
    // variable points to it. m_setRuntime is already initialised when the body runs, so it tells
    // whether the variable was absent beforehand.
    explicit FileDialogFolder(const char* name) : path(UniqueTestFolder(name))
    {
        std::filesystem::create_directories(path / "runtime");
        std::filesystem::permissions(path / "runtime", std::filesystem::perms::owner_all);
        if (m_setRuntime)
            setenv("XDG_RUNTIME_DIR", (path / "runtime").c_str(), 1);
    }
    // Undoes only what the constructor did: a variable that was set before is left as it was. It
    // is unset before the folder goes, so it does not name a removed folder.
    ~FileDialogFolder()
    {
        if (m_setRuntime)
            unsetenv("XDG_RUNTIME_DIR");
        std::filesystem::remove_all(path);
    }
    FileDialogFolder(const FileDialogFolder&) = delete;
    FileDialogFolder& operator=(const FileDialogFolder&) = delete;

    const std::filesystem::path path;

private:
    const bool m_setRuntime = std::getenv("XDG_RUNTIME_DIR") == nullptr;
};

TEST(QtDialogTest, TheFileDialogIsQtsOwnWithTheFiltersConverted)
{
    // A description without a pattern gets one in brackets, semicolons become spaces, and *.*
    // becomes *, since in Qt *.* would miss names without a dot. The closing || adds no fourth
    // filter.
    EXPECT_EQ(QtFileDialogShower::NameFilters(FileDialog::ParseFilter(L"Pulpit (*.v4s)|*.v4s|Obrazy|*.png;*.bmp|"
                                                                       L"Wszystkie (*.*)|*.*||")),
              (QStringList{"Pulpit (*.v4s)", "Obrazy (*.png *.bmp)", "Wszystkie (*)"}));

    const FileDialogFolder dialogFolder("qt-file-dialog-test");
    const std::filesystem::path& folder = dialogFolder.path;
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
        // accept is protected in QFileDialog, so it is invoked by name. Queued, it runs after this
        // callback has returned.
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    });
    // The folder has no file named Sesja.v4s, so OFN_OVERWRITEPROMPT leads to no question, and the
    // default extension turns the typed "Sesja" into "Sesja.v4s".
    FileDialog save(false, L"v4s", L"", OFN_OVERWRITEPROMPT, L"Pulpit (*.v4s)|*.v4s|Wszystkie (*.*)|*.*||");
    save.SetInitialFolder(OPath::FromFsPath(folder));
    EXPECT_EQ(save.DoModal(), static_cast<int>(IDOK));
    EXPECT_EQ(filterShown, QStringLiteral("Pulpit (*.v4s)"));
    EXPECT_EQ(save.GetPathName(), OPath::FromFsPath(folder / "Sesja.v4s"));
    // The offscreen platform cannot pass on the size limits Qt's own dialog
    // sets; window systems can.
    const std::string offscreenOnly = "does not support propagateSizeHints";
    EXPECT_TRUE(warnings.All(offscreenOnly).empty()) << warnings.All(offscreenOnly);
}

// A desktop keeps its panels in a folder of its own name beside its file.
// Its name typed into the save dialog without the extension, and Enter, ask
// to replace the desktop as a click on its file does, instead of opening
// its folder.
TEST(QtDialogTest, TypingTheNameOfAFileWithItsOwnFolderAsksToReplaceTheFile)
{
    const FileDialogFolder dialogFolder("qt-file-dialog-typed");
    const std::filesystem::path& folder = dialogFolder.path;
    std::filesystem::create_directories(folder / "Mój pulpit ąę" / "Ekran 1");
    ASSERT_TRUE(OFiles::WriteFileAtomic(OPath::FromFsPath(folder / "Mój pulpit ąę.v4s"), "pulpit"));
    std::vector<std::wstring> asked;
    // Answers Yes without showing a box, which would otherwise wait for a key of its own. It holds
    // a reference to asked, so it is taken off again before the test ends.
    SetMessageBoxHook([&](const std::wstring& text, const std::wstring&, unsigned) {
        asked.push_back(text);
        return static_cast<int>(IDYES);
    });
    QString shownFolder;
    // Typed once the dialog lists the folder, as the user sees it (given
    // up, the dialog closed, after 30 s).
    QTimer listed;
    // 1500 ticks of 20 ms make the 30 s. Ticks count only while a file dialog is the active modal
    // widget.
    listed.setInterval(20);
    int ticks = 0;
    QObject::connect(&listed, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        auto* list = dialog ? dialog->findChild<QListView*>(QStringLiteral("listView")) : nullptr;
        if (dialog && ++ticks > 1500) {
            listed.stop();
            dialog->reject();
        }
        // Qt fills the folder's model in the background, so early ticks can find no rows. The
        // folder holds at least the desktop's folder and its file, hence two.
        if (!list || !list->model() || list->model()->rowCount(list->rootIndex()) < 2)
            return;
        listed.stop();
        // The dialog's own focus: offscreen no window is made active.
        QWidget* typing = dialog->focusWidget();
        ASSERT_NE(qobject_cast<QLineEdit*>(typing), nullptr);
        SendText(typing, QStringLiteral("Mój pulpit ąę"));
        SendKey(typing, Qt::Key_Return);
        // A dialog still open has gone into the folder: Escape ends it.
        QTimer::singleShot(100, [&] {
            if (auto* open = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                // Kept for the failure message of the DoModal check: a rejected dialog does not
                // return IDOK, and the path shows which folder it had gone into.
                shownFolder = open->directory().absolutePath();
                open->reject();
            }
        });
    });
    listed.start();
    FileDialog save(false, L"v4s", L"", OFN_OVERWRITEPROMPT, L"Pulpit (*.v4s)|*.v4s|Wszystkie (*.*)|*.*||");
    save.SetInitialFolder(OPath::FromFsPath(folder));
    EXPECT_EQ(save.DoModal(), static_cast<int>(IDOK)) << shownFolder.toStdString();
    SetMessageBoxHook({});
    EXPECT_EQ(asked, (std::vector<std::wstring>{L"Plik Mój pulpit ąę.v4s już istnieje.\nCzy chcesz go zastąpić?"}));
    EXPECT_EQ(save.GetPathName(), OPath::FromFsPath(folder / "Mój pulpit ąę.v4s"));
    // Answering Yes may replace only the file; the folder of the same name and its content must
    // stay.
    EXPECT_TRUE(std::filesystem::is_directory(folder / "Mój pulpit ąę" / "Ekran 1"));
}

} // namespace
