// SPDX-License-Identifier: MIT

#include "Presentation/MainViewModel.h"
#include "Presentation/VideoDownloadAppContext.h"
#include "SettingsTestStore.h"

#include "Host/AppFramework/ViewCommand.h"
#include "tests/support/ModalDialogDriver.h"
#include "tests/support/OpenedUrlRecorder.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/WindowLeakCheck.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

namespace {

using Quintrel::AppFramework::ViewCommand;
using Quintrel::VideoDownload::Presentation::MainViewModel;
using Quintrel::VideoDownload::Presentation::OutputLocationMode;
using Quintrel::VideoDownload::Presentation::VideoDownloadAppContext;
using Quintrel::VideoDownload::Testing::SettingsTestStore;

// Checks the main view model on its own, from its starting folder and mode to the commands it
// offers. Tests get their view model from Create, which first puts the stored and the default
// folder in place and records in changes only what is announced after construction. Commands that
// show dialogs need CreateWithWindow and something that answers from inside the dialog's event
// loop, set up before Execute is called. The stored settings and the default folder are shared by
// the whole process, so the fixture clears both around each test.
const QString downloads = QStringLiteral("/home/ann/Downloads");
// Differs from downloads, so that a test can tell which of the two was taken. No test creates
// either folder; they serve as plain values.
const QString usbVideos = QStringLiteral("/media/usb/Videos");

// Answers every message box that shows while it lives with its first button, and keeps what
// each said, so that a test can tell how many came up.
class MessageBoxAnswerer {
public:
    // Has to exist before the command runs: a modal box keeps Execute from returning, and the
    // timer goes on firing in the event loop of that box.
    MessageBoxAnswerer()
    {
        // Connected without a context object, which holds because poll is a member: it ends with
        // this object, so the captured pointer is valid whenever the timer fires.
        QObject::connect(&poll, &QTimer::timeout, [this] { AnswerOpenBox(); });
        poll.start(10);
    }

    const QStringList& Texts() const { return texts; }
    const QList<QMessageBox::Icon>& Icons() const { return icons; }

private:
    // Looks only at the active modal widget. Another kind of dialog, or a box that is not visible
    // yet, is left alone and looked at again 10 ms later.
    void AnswerOpenBox()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // The click is only queued, so further ticks can find the same box still open. Without the
        // check in answered, one box would be counted several times.
        if (!box || !box->isVisible() || answered.contains(box))
            return;
        answered << box;
        texts << box->text();
        icons << box->icon();
        // Queued, so that this handler has returned before the box closes. QMessageBox adds an OK
        // button itself when shown without any, so there is a first button to take.
        QMetaObject::invokeMethod(box->buttons().constFirst(), &QAbstractButton::click, Qt::QueuedConnection);
    }

    QTimer poll;
    // Weak pointers, as the boxes belong to the code that shows them. An entry turns null when its
    // box is destroyed, so a later box at the same address is not taken for an answered one.
    QList<QPointer<QMessageBox>> answered;
    QStringList texts;
    // Grows together with texts: the same index in both belongs to the same box.
    QList<QMessageBox::Icon> icons;
};

class MainViewModelTest : public WindowLeakCheck {
protected:
    // The base class is set up first and torn down last, so that its work encloses everything this
    // fixture does.
    void SetUp() override
    {
        WindowLeakCheck::SetUp();
        SettingsTestStore::Clear();
        VideoDownloadAppContext::SetDefaultOutputFolder(std::nullopt);
    }

    void TearDown() override
    {
        // The default folder is static, so a value left here would become the starting folder of a
        // later test in the same process.
        VideoDownloadAppContext::SetDefaultOutputFolder(std::nullopt);
        SettingsTestStore::Clear();
        WindowLeakCheck::TearDown();
    }

    // A view model over the given stored folder and default folder, its changes recorded.
    std::unique_ptr<MainViewModel> Create(const std::optional<QString>& stored,
                                          const std::optional<QString>& defaultFolder)
    {
        // Both folders are set before the view model is made, so that it finds them when it
        // settles on its folder.
        Quintrel::VideoDownload::Presentation::Properties::Settings::Default().SetOutputFolder(stored);
        VideoDownloadAppContext::SetDefaultOutputFolder(defaultFolder);
        auto viewModel = std::make_unique<MainViewModel>();
        // The lambda holds the fixture, which outlives the view model that a test keeps as a local
        // variable.
        QObject::connect(viewModel.get(), &MainViewModel::PropertyChanged,
                         [this](const QString& name) { changes << name; });
        return viewModel;
    }

    // A view model with a shown window of its own, for the commands that show dialogs.
    std::unique_ptr<MainViewModel> CreateWithWindow(const std::optional<QString>& stored)
    {
        // The default folder is downloads for every such view model; a test that needs none takes
        // it away afterwards.
        auto viewModel = Create(stored, downloads);
        viewModel->AttachWindow(&window);
        window.show();
        return viewModel;
    }

    // The names in the order they were announced. Tests whose preparation already announces
    // something clear it before the step they examine.
    QStringList changes;
    // A member, so that it is still there when the view model attached to it is destroyed at the
    // end of the test body.
    QWidget window;
};

// No value means that there is no folder at all, which is a different input from an empty string;
// the rows cover both.
struct ConstructionCase {
    // Becomes part of the test's name, so it must be unique among the rows and made of letters,
    // digits and underscores.
    const char* name;
    std::optional<QString> stored;
    std::optional<QString> defaultFolder;
    std::optional<QString> expectedFolder;
    // What the settings hold afterwards. With nothing stored and downloads as the default this is
    // downloads too, so taking the default also writes it.
    std::optional<QString> expectedStored;
};

class MainViewModelConstruction : public MainViewModelTest, public ::testing::WithParamInterface<ConstructionCase> {};

TEST_P(MainViewModelConstruction, StartsWithTheStoredOrTheDefaultFolder)
{
    const ConstructionCase& row = GetParam();
    const auto viewModel = Create(row.stored, row.defaultFolder);

    EXPECT_EQ(viewModel->OutputFolder(), row.expectedFolder);
    EXPECT_EQ(SettingsTestStore::OutputFolder(), row.expectedStored);
    // The same for each row: the starting mode does not depend on where the folder came from.
    EXPECT_EQ(viewModel->OutputLocationMode(), OutputLocationMode::SourceFolder);
}

// The empty stored string must give the same result as nothing stored: the default is taken and
// replaces it in the settings.
INSTANTIATE_TEST_SUITE_P(
    MainViewModel, MainViewModelConstruction,
    ::testing::Values(ConstructionCase{"NothingStoredTakesTheDefault", std::nullopt, downloads, downloads, downloads},
                      ConstructionCase{"NothingStoredNoDefaultStaysNone", std::nullopt, std::nullopt, std::nullopt,
                                       std::nullopt},
                      ConstructionCase{"EmptyStoredTakesTheDefault", QString(), downloads, downloads, downloads},
                      ConstructionCase{"StoredWinsOverTheDefault", usbVideos, downloads, usbVideos, usbVideos},
                      ConstructionCase{"StoredWithoutDefault", usbVideos, std::nullopt, usbVideos, usbVideos}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST_F(MainViewModelTest, SameFolderAgainAnnouncesAndWritesNothing)
{
    const auto viewModel = Create(usbVideos, downloads);
    // Changed behind the view model's back: a write of the folder would put usbVideos back.
    Quintrel::VideoDownload::Presentation::Properties::Settings::Default().SetOutputFolder(
        QStringLiteral("/elsewhere"));

    viewModel->SetOutputFolder(usbVideos);

    EXPECT_TRUE(changes.isEmpty());
    EXPECT_EQ(SettingsTestStore::OutputFolder(), QStringLiteral("/elsewhere"));
}

TEST_F(MainViewModelTest, NewFolderIsAnnouncedOnceAndStored)
{
    const auto viewModel = Create(usbVideos, downloads);

    viewModel->SetOutputFolder(QStringLiteral("/srv/films"));

    // The whole list is compared, so a second announcement of the same folder fails as well as a
    // missing one.
    EXPECT_EQ(changes, QStringList{MainViewModel::OutputFolderPropertyName});
    EXPECT_EQ(viewModel->OutputFolder(), QStringLiteral("/srv/films"));
    EXPECT_EQ(SettingsTestStore::OutputFolder(), QStringLiteral("/srv/films"));
}

TEST_F(MainViewModelTest, ModeIsAnnouncedOnlyWhenItChangesAndNeverStored)
{
    const auto viewModel = Create(usbVideos, downloads);

    viewModel->SetOutputLocationMode(OutputLocationMode::SourceFolder);
    EXPECT_TRUE(changes.isEmpty());

    viewModel->SetOutputLocationMode(OutputLocationMode::SpecifiedFolder);
    // The repeated call must add nothing, so that the list below holds one name after two calls.
    viewModel->SetOutputLocationMode(OutputLocationMode::SpecifiedFolder);
    EXPECT_EQ(changes, QStringList{MainViewModel::OutputLocationModePropertyName});
    EXPECT_EQ(viewModel->OutputLocationMode(), OutputLocationMode::SpecifiedFolder);

    // A second view model starts at SourceFolder while the first still stands at SpecifiedFolder,
    // so the mode belongs to the object and is carried over by neither settings nor statics.
    EXPECT_EQ(MainViewModel().OutputLocationMode(), OutputLocationMode::SourceFolder);
    EXPECT_EQ(SettingsTestStore::OutputFolder(), usbVideos);
}

TEST_F(MainViewModelTest, EachCommandIsCreatedOnFirstReadAndThenKept)
{
    using Getter = ViewCommand* (MainViewModel::*)();
    // Pointers to the getters let each command go through the same checks. A new command needs an
    // entry here to be covered.
    const Getter getters[] = {&MainViewModel::CommandExit, &MainViewModel::CommandBrowseOutputFolder,
                              &MainViewModel::CommandOpenOutputFolder, &MainViewModel::CommandResetToDefaultOutput,
                              &MainViewModel::CommandHelp};
    const auto viewModel = Create(usbVideos, downloads);
    // Commands are found as QObject children of the view model, which therefore owns them and
    // deletes them with itself.
    EXPECT_TRUE(viewModel->findChildren<ViewCommand*>().isEmpty()) << "no command before it is read";

    QList<ViewCommand*> seen;
    for (const Getter getter : getters) {
        SCOPED_TRACE(seen.size());
        ViewCommand* first = (viewModel.get()->*getter)();
        ASSERT_NE(first, nullptr);
        EXPECT_EQ((viewModel.get()->*getter)(), first);
        // Guards against two getters that share one command.
        EXPECT_FALSE(seen.contains(first));
        EXPECT_FALSE(first->Name().isEmpty());
        EXPECT_TRUE(first->CanExecute());
        seen << first;
        // The getter was called twice in this round but may have added only one child: after the
        // third getter there are three commands, not six.
        EXPECT_EQ(viewModel->findChildren<ViewCommand*>().size(), seen.size());
    }
}

TEST_F(MainViewModelTest, ResetAnnouncesTheModeThenTheFolderAndStoresTheDefault)
{
    const auto viewModel = Create(usbVideos, downloads);
    viewModel->SetOutputLocationMode(OutputLocationMode::SpecifiedFolder);
    // Drops the announcement made by the preparation above, so that only those of the reset are
    // compared.
    changes.clear();

    viewModel->CommandResetToDefaultOutput()->Execute();

    // The order counts here: the mode comes first, then the folder.
    EXPECT_EQ(changes,
              (QStringList{MainViewModel::OutputLocationModePropertyName, MainViewModel::OutputFolderPropertyName}));
    EXPECT_EQ(viewModel->OutputLocationMode(), OutputLocationMode::SourceFolder);
    EXPECT_EQ(viewModel->OutputFolder(), downloads);
    EXPECT_EQ(SettingsTestStore::OutputFolder(), downloads);
}

TEST_F(MainViewModelTest, ResetToWhatIsAlreadySetAnnouncesNothing)
{
    // With nothing stored the folder is already downloads and the mode is SourceFolder, so the
    // reset finds nothing to change.
    const auto viewModel = Create(std::nullopt, downloads);
    // Present although no box is expected: an unexpected one would otherwise keep Execute waiting,
    // while now it is closed and fails the check on the texts.
    MessageBoxAnswerer boxes;

    viewModel->CommandResetToDefaultOutput()->Execute();

    EXPECT_TRUE(changes.isEmpty());
    EXPECT_TRUE(boxes.Texts().isEmpty());
    EXPECT_EQ(viewModel->OutputFolder(), downloads);
}

TEST_F(MainViewModelTest, ResetWithoutADefaultFolderTellsTheUserAndKeepsTheFolder)
{
    const auto viewModel = CreateWithWindow(usbVideos);
    viewModel->SetOutputLocationMode(OutputLocationMode::SpecifiedFolder);
    // Removed only after the view model was made, which leaves it with usbVideos and a reset that
    // has no folder to go to.
    VideoDownloadAppContext::SetDefaultOutputFolder(std::nullopt);
    changes.clear();
    MessageBoxAnswerer boxes;

    viewModel->CommandResetToDefaultOutput()->Execute();

    // The mode is reset even though the folder cannot be: the announcement of the mode stands, and
    // no folder is announced.
    EXPECT_EQ(changes, QStringList{MainViewModel::OutputLocationModePropertyName});
    ASSERT_EQ(boxes.Texts().size(), 1);
    EXPECT_EQ(boxes.Icons().constFirst(), QMessageBox::Critical);
    EXPECT_TRUE(boxes.Texts().constFirst().contains(QStringLiteral("default output folder")))
        << boxes.Texts().constFirst().toStdString();
    EXPECT_EQ(viewModel->OutputFolder(), usbVideos);
    EXPECT_EQ(SettingsTestStore::OutputFolder(), usbVideos);
}

struct BrowseCase {
    const char* name;
    // Acts on the open folder dialog; gets the folder to choose.
    std::function<void(QFileDialog*, const QString& chosen)> act;
    // If false, the folder must stay at the start folder, in the view model and in the settings,
    // with nothing announced.
    bool takesTheChoice;
};

class MainViewModelBrowse : public MainViewModelTest, public ::testing::WithParamInterface<BrowseCase> {};

// The dialog runs inside Execute, so the driver that plays the user is set up before the command
// and has done its part by the time Execute returns.
TEST_P(MainViewModelBrowse, TakesTheFolderOnlyWhenTheUserAccepts)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString start = root.filePath(QStringLiteral("start"));
    // The space and the accented letter check that such a path comes through the dialog and the
    // settings unchanged.
    const QString chosen = root.filePath(QStringLiteral("Films à voir"));
    ASSERT_TRUE(QDir().mkpath(start));
    ASSERT_TRUE(QDir().mkpath(chosen));
    const auto viewModel = CreateWithWindow(start);
    ModalDialogDriver answer([&start, &chosen](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        // A failed ASSERT leaves only this lambda, not the test, so the checks after Execute still
        // run.
        ASSERT_NE(dialog, nullptr) << "no folder dialog came up";
        // Compared as directories rather than as strings, so that a different spelling of the same
        // path does not count as a difference.
        EXPECT_EQ(QDir(dialog->directory()), QDir(start)) << "the dialog does not open in the output folder";
        GetParam().act(dialog, chosen);
    });

    viewModel->CommandBrowseOutputFolder()->Execute();

    EXPECT_TRUE(answer.Found());
    const QString expected = GetParam().takesTheChoice ? chosen : start;
    // Stops here when there is no folder, because the next line dereferences the optional.
    ASSERT_TRUE(viewModel->OutputFolder().has_value());
    // cleanPath removes a trailing slash or doubled separators, which would make equal folders
    // differ as strings.
    EXPECT_EQ(QDir::cleanPath(*viewModel->OutputFolder()), expected);
    EXPECT_EQ(QDir::cleanPath(SettingsTestStore::OutputFolder().value_or(QString())), expected);
    EXPECT_EQ(changes,
              GetParam().takesTheChoice ? QStringList{MainViewModel::OutputFolderPropertyName} : QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    MainViewModel, MainViewModelBrowse,
    ::testing::Values(BrowseCase{"Accepted",
                                 [](QFileDialog* dialog, const QString& chosen) {
                                     // The object name of the name box in Qt's own widget dialog.
                                     // A native dialog has no such child, and the check below
                                     // would fail.
                                     auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                                     ASSERT_NE(edit, nullptr);
                                     edit->setText(chosen);
                                     // Called by name because accept is protected in QFileDialog,
                                     // and queued so that the dialog ends only after the driver's
                                     // callback has returned.
                                     QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
                                 },
                                 true},
                      BrowseCase{"Cancelled",
                                 [](QFileDialog* dialog, const QString& chosen) {
                                     // The other folder is typed in before cancelling, so that
                                     // there is a choice to discard and taking it over would show.
                                     dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(chosen);
                                     QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
                                 },
                                 false},
                      BrowseCase{"WindowClosed",
                                 [](QFileDialog* dialog, const QString&) {
                                     QMetaObject::invokeMethod(dialog, &QWidget::close, Qt::QueuedConnection);
                                 },
                                 false}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST_F(MainViewModelTest, OpenShowsTheOutputFolderInTheFileBrowser)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const auto viewModel = CreateWithWindow(folder.path());
    // Collects the addresses that the command asks to open, so that the test can look at them.
    OpenedUrlRecorder opened;
    MessageBoxAnswerer boxes;

    viewModel->CommandOpenOutputFolder()->Execute();

    ASSERT_EQ(opened.Urls().size(), 1);
    // toLocalFile gives an empty string for an address that is not a file address, so this checks
    // the scheme along with the path.
    EXPECT_EQ(opened.Urls().constFirst().toLocalFile(), folder.path());
    EXPECT_TRUE(boxes.Texts().isEmpty());
}

struct OpenFailureCase {
    const char* name;
    std::optional<QString> folder;
    const char* told; // a part of what the user is told
};

class MainViewModelOpenFailure : public MainViewModelTest, public ::testing::WithParamInterface<OpenFailureCase> {};

TEST_P(MainViewModelOpenFailure, ShowsTheErrorOnceAndChangesNothing)
{
    const auto viewModel = CreateWithWindow(std::nullopt);
    // Goes through the setter, because a view model created without a stored folder would have
    // taken downloads instead.
    viewModel->SetOutputFolder(GetParam().folder);
    changes.clear();
    // Read after the setter has run, so that the comparison at the end shows only what the command
    // itself changes.
    const std::optional<QString> storedBefore = SettingsTestStore::OutputFolder();
    OpenedUrlRecorder opened;
    MessageBoxAnswerer boxes;

    viewModel->CommandOpenOutputFolder()->Execute();

    ASSERT_EQ(boxes.Texts().size(), 1);
    EXPECT_EQ(boxes.Icons().constFirst(), QMessageBox::Critical);
    EXPECT_TRUE(boxes.Texts().constFirst().contains(QString::fromUtf8(GetParam().told)))
        << boxes.Texts().constFirst().toStdString();
    EXPECT_TRUE(opened.Urls().isEmpty());
    EXPECT_EQ(viewModel->OutputFolder(), GetParam().folder);
    EXPECT_EQ(SettingsTestStore::OutputFolder(), storedBefore);
    EXPECT_TRUE(changes.isEmpty());
}

// Each cause has its own message: a path that does not exist is one case, having no folder at all
// the other.
INSTANTIATE_TEST_SUITE_P(MainViewModel, MainViewModelOpenFailure,
                         ::testing::Values(OpenFailureCase{"MissingFolder", QStringLiteral("/no/such/folder/anywhere"),
                                                           "cannot be opened"},
                                           OpenFailureCase{"NoFolderYet", std::nullopt, "No output folder"}),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST_F(MainViewModelTest, ExitClosesTheWindow)
{
    const auto viewModel = CreateWithWindow(usbVideos);
    // Makes the last check meaningful, since a window that was never shown would also count as not
    // visible.
    ASSERT_TRUE(window.isVisible());

    viewModel->CommandExit()->Execute();

    EXPECT_FALSE(window.isVisible());
}

TEST_F(MainViewModelTest, HelpShowsTheApplicationsHelp)
{
    // Makes the context that the help command needs; the next test shows that the command reports
    // an error when there is none.
    VideoDownloadAppContext context;
    const auto viewModel = CreateWithWindow(usbVideos);
    // The windows that exist beforehand, the fixture's own among them, are left out of the count
    // below.
    const QWidgetList windowsBefore = QApplication::topLevelWidgets();

    viewModel->CommandHelp()->Execute();

    QWidgetList shown;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (!windowsBefore.contains(widget) && widget->isVisible())
            shown << widget;
    }
    EXPECT_EQ(shown.size(), 1) << "one help window";
}

TEST_F(MainViewModelTest, HelpWithoutTheProgramsContextIsReportedAsAnError)
{
    // The precondition of this test: a context still alive from elsewhere would let the help open
    // and no error would come.
    ASSERT_EQ(VideoDownloadAppContext::Default(), nullptr);
    const auto viewModel = CreateWithWindow(usbVideos);
    MessageBoxAnswerer boxes;

    viewModel->CommandHelp()->Execute();

    ASSERT_EQ(boxes.Texts().size(), 1);
    EXPECT_EQ(boxes.Icons().constFirst(), QMessageBox::Critical);
}

} // namespace
