// SPDX-License-Identifier: MIT

#include "Presentation/DownloadProgressWindow.h"
#include "Presentation/DownloadTask.h"
#include "Presentation/MainViewModel.h"
#include "Presentation/MainWindow.h"
#include "Presentation/Translations.h"
#include "Presentation/VideoDownloader.h"

#include "Host/Platform/Application.h"

#include "Host/AppFramework/ViewCommand.h"

#include "tests/Presentation/DownloadPanelTestDriver.h"
#include "tests/Presentation/JobDialogAnswers.h"
#include "tests/Presentation/MainWindowTestHold.h"
#include "tests/support/ModalDialogDriver.h"
#include "tests/support/NotificationsSoFar.h"
#include "tests/support/PrivateSessionBus.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/RecordingNotificationService.h"
#include "tests/support/VideoServiceProcess.h"
#include "tests/support/WindowLeakCheck.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <vector>

// This program runs under LANG=de_DE.UTF-8 (GermanTestMain.cpp), and loads the catalogues as the
// program does, once, before its first window.
namespace {

using namespace Quintrel::VideoDownload::Presentation;
using namespace Quintrel::VideoDownload::Testing;

// Runs the main window, the save dialog, progress windows and desktop notifications in a German
// process and compares their texts with the expected translations. SetUp starts a video service
// and the main window; StartVideo then begins a download through the window's own controls, and
// the tests read the widgets directly or through TextsOf and ExpectGerman. Where a download has to
// stay unfinished while its texts are read, a test waits for the first bytes and then holds the
// service. TearDown resumes it before waiting for the downloads to end, for up to the minute set
// here.
constexpr int CompletionTimeoutMilliseconds = 60'000;

// Every text a user sees or hears of a window and its children: texts, titles, tips and
// accessible names.
QStringList TextsOf(const QWidget* window)
{
    // findChildren() leaves out the window itself, so its title is added on its own. The children
    // are searched at every depth.
    QStringList texts{window->windowTitle()};
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        texts << widget->toolTip() << widget->accessibleName();
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            texts << label->text();
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            texts << button->text();
        if (const auto* box = qobject_cast<const QLineEdit*>(widget))
            texts << box->placeholderText();
    }
    // Actions are not widgets, so the loop above does not meet them; the texts of menu entries
    // come from here.
    for (const QAction* action : window->findChildren<QAction*>())
        texts << action->text() << action->toolTip();
    // Most widgets set no tip or accessible name. Dropping the empty strings keeps the failure
    // messages readable.
    texts.removeAll(QString());
    return texts;
}

// A text and its German translation, as the user's windows must show the one and never the other.
struct Translated {
    // Both texts are UTF-8 and are converted with fromUtf8, which the umlauts need.
    const char* english;
    const char* german;
};

// contains() on a string list compares whole entries, so "Help" is not found inside a longer text.
// A row whose two texts are equal can't pass, as one must be present and the other absent; words
// that are the same in both languages are checked elsewhere.
void ExpectGerman(const QStringList& texts, const std::vector<Translated>& table)
{
    for (const Translated& text : table) {
        EXPECT_TRUE(texts.contains(QString::fromUtf8(text.german)))
            << text.german << " missing from: " << texts.join(u'|').toStdString();
        EXPECT_FALSE(texts.contains(QString::fromUtf8(text.english))) << text.english << " still in English";
    }
}

class GermanWindows : public WindowLeakCheck {
protected:
    // The desktop notifications of every test go to a bus of the program's own, never the user's.
    static void SetUpTestSuite()
    {
        // Comes before any window of the suite is made, since widgets take their texts when they
        // are built. gtest calls this once for each suite, so it runs for GermanWindows and again
        // for GermanNotification, which inherits it.
        Translations::Install(*qApp);
        // Called for its effect alone; the bus it returns is fetched again where a test needs the
        // address.
        PrivateSessionBus::OfThisProgram();
    }

    // The service is there before the window that may use it, and the base fixture comes first, so
    // that the main window is made and destroyed between its SetUp and its TearDown.
    void SetUp() override
    {
        WindowLeakCheck::SetUp();
        ASSERT_TRUE(folder.isValid());
        service = std::make_unique<VideoServiceProcess>();
        window = std::make_unique<MainWindow>();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    // The order matters: cancel, resume the held service, wait until no task is left, and only
    // then destroy windows. The service goes last because downloads and windows depend on it.
    void TearDown() override
    {
        for (const auto& task : VideoDownloader::ActiveTasks().All())
            task->Cancel();
        // Comes before the wait, so that no transfer is still held while its end is awaited.
        hold.ResumeAll();
        EXPECT_TRUE(
            QTest::qWaitFor([] { return VideoDownloader::ActiveTasks().empty(); }, CompletionTimeoutMilliseconds));
        // The window of a completed download stays open after its task has left the list, so it is
        // looked for among the top-level widgets. That list is a copy, which closing a window does
        // not disturb.
        for (QWidget* shown : QApplication::topLevelWidgets()) {
            if (qobject_cast<DownloadProgressWindow*>(shown))
                shown->close();
        }
        // Destroyed before the base fixture's TearDown, or the main window would still exist at
        // that point.
        window.reset();
        WindowLeakCheck::TearDown();
        service.reset();
    }

    QWidget* Panel() const { return FindControl(window.get(), "downloadPanel"); }

    // Starts a download of the video with the save dialog's preselected stream, as the user does
    // with the video button, and tells how the dialog came up.
    ShownSaveDialog StartVideo(const QString& videoId, const QString& name)
    {
        auto* box = FindControl<QLineEdit>(Panel(), "addressBox");
        box->setText(QStringLiteral("https://youtu.be/") + videoId);
        // Must exist, with its file name set, before the click, because the save dialog comes up
        // and is answered while the click is being handled. It ends with this method, so a test
        // that expects a later message makes its own.
        JobDialogAnswers answers;
        answers.SaveAs(folder.filePath(name));
        QTest::mouseClick(FindControl<QPushButton>(Panel(), "videoButton"), Qt::LeftButton);
        for (const ShownMessage& message : answers.Messages())
            ADD_FAILURE() << "message instead of a download: " << message.text.toStdString();
        // The panel clears its box once the download has started.
        EXPECT_TRUE(box->text().isEmpty());
        EXPECT_EQ(answers.SaveDialogs().size(), 1u);
        // The EXPECT above does not stop the method. Without a dialog the caller gets an empty
        // description and its checks fail, where front() on an empty list would be undefined.
        return answers.SaveDialogs().empty() ? ShownSaveDialog() : answers.SaveDialogs().front();
    }

    // Works only while the download runs, since an ended task leaves the list. A test that needs
    // the window later has to fetch it first.
    static DownloadProgressWindow* NewestProgressWindow()
    {
        const auto& tasks = VideoDownloader::ActiveTasks();
        return tasks.empty() ? nullptr : qobject_cast<DownloadProgressWindow*>(tasks.back()->Window());
    }

    // The question that closing the main window asks, declined.
    QString ClosingQuestion()
    {
        QString question;
        // The question keeps close() from returning, so it has to be answered from this callback
        // while close() is still waiting. Other modal windows are left alone.
        const ModalDialogDriver answer([&question](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!box)
                return;
            question = box->text();
            // Queued, so that the callback returns first and the click is then delivered by the
            // question's own event loop.
            QMetaObject::invokeMethod(box->button(QMessageBox::No), &QAbstractButton::click, Qt::QueuedConnection);
        });
        // No refuses the close, and close() reports that as false. If no question appeared, the
        // returned text is empty.
        EXPECT_FALSE(window->close());
        return question;
    }

    QTemporaryDir folder;
    std::unique_ptr<VideoServiceProcess> service;
    std::unique_ptr<MainWindow> window;
    // Holds the video service so that a download stays unfinished while a test reads its window.
    VideoServiceHold hold;
};

// Checks the ground the other tests stand on: if the environment or the catalogue were missing,
// this would say so more plainly than a list of untranslated texts.
TEST_F(GermanWindows, TheLanguageIsTheEnvironmentsAndHasACatalogue)
{
    EXPECT_EQ(QLocale().language(), QLocale::German);
    EXPECT_EQ(Translations::CatalogueLanguage(QLocale().uiLanguages()), QStringLiteral("de"));
}

TEST_F(GermanWindows, TheMainWindowIsGerman)
{
    // The application menu's entries are made when it first opens.
    QTest::mouseClick(window->findChild<QAbstractButton*>(QStringLiteral("applicationButton")), Qt::LeftButton);
    // Collected while the drop-down is open and compared after it is closed, so a failed check
    // does not leave it standing.
    const QStringList texts = TextsOf(window.get());
    window->findChild<QWidget*>(QStringLiteral("applicationDropDown"))->close();
    ExpectGerman(texts, {
                            {"Copy or paste a video address", "Videoadresse kopieren oder einfügen"},
                            {"Video address", "Videoadresse"},
                            {"&Paste", "&Einfügen"},
                            {"Paste the address from the clipboard", "Die Adresse aus der Zwischenablage einfügen"},
                            {"Download the video or its audio track", "Das Video oder seine Tonspur herunterladen"},
                            {"Menu", "Menü"},
                            {"Keep on top", "Im Vordergrund halten"},
                            {"Help", "Hilfe"},
                            {"Quit", "Beenden"},
                            {"Download videos through", "Videos herunterladen über"},
                        });
    EXPECT_EQ(window->windowTitle(),
              QStringLiteral("VideoDownload (Version ") + Platform::Application::ProductVersion() + u')');

    MainViewModel* model = window->ViewModel();
    ASSERT_NE(model, nullptr);
    // The commands' names are asked of the view model directly, because not all of them need
    // appear as text in the window.
    EXPECT_EQ(model->CommandExit()->Name(), QStringLiteral("Beenden"));
    EXPECT_EQ(model->CommandBrowseOutputFolder()->Name(), QStringLiteral("Ausgabeordner wählen"));
    EXPECT_EQ(model->CommandOpenOutputFolder()->Name(), QStringLiteral("Ausgabeordner öffnen"));
    EXPECT_EQ(model->CommandResetToDefaultOutput()->Name(), QStringLiteral("Auf Standard-Ausgabeordner zurücksetzen"));
    EXPECT_EQ(model->CommandHelp()->Name(), QStringLiteral("Hilfe"));
}

TEST_F(GermanWindows, TheSaveDialogAndTheRunningDownloadAreGerman)
{
    const ShownSaveDialog dialog = StartVideo(QStringLiteral("stream-trickle"), QStringLiteral("langsam.flv"));
    // Qt's own catalogue names the dialog's buttons.
    EXPECT_TRUE(dialog.buttons.contains(QStringLiteral("S&peichern"))) << dialog.buttons.join(u'|').toStdString();
    // The buttons' texts come from Qt's catalogue and the entries from the program's, so this test
    // needs both to be loaded.
    EXPECT_TRUE(dialog.buttons.contains(QStringLiteral("Abbrechen"))) << dialog.buttons.join(u'|').toStdString();
    EXPECT_TRUE(dialog.entries.contains(QStringLiteral("FLV 240p, MP3-Ton (*.flv)")))
        << dialog.entries.join(u'|').toStdString();

    // Some bytes must have arrived before the amount can be shown. Holding the service right after
    // keeps the download from ending while the window is read.
    ASSERT_TRUE(WaitForFirstBytes(VideoDownloader::ActiveTasks().back()->Downloader->TempPath));
    ASSERT_TRUE(hold.HoldAll());
    DownloadProgressWindow* progress = NewestProgressWindow();
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->Header(), QStringLiteral("Download vom Videodienst"));
    EXPECT_TRUE(progress->windowTitle().startsWith(QStringLiteral("Download: ")))
        << progress->windowTitle().toStdString();
    EXPECT_EQ(FindControl<QPushButton>(progress, "cancelButton")->text(), QStringLiteral("Abbrechen"));
    const QString detail = FindControl<QLabel>(progress, "detail")->text();
    // The blanks on both sides make this match the word between the received and the total amount,
    // not letters within another word.
    EXPECT_TRUE(detail.contains(QStringLiteral(" von "))) << detail.toStdString();
}

// German changes the verb along with the noun, "1 Download läuft" but "2 Downloads laufen", so one
// and two downloads are both tried.
TEST_F(GermanWindows, TheClosingQuestionCountsInGerman)
{
    StartVideo(QStringLiteral("stream-trickle"), QStringLiteral("eins.flv"));
    ASSERT_TRUE(WaitForFirstBytes(VideoDownloader::ActiveTasks().back()->Downloader->TempPath));
    ASSERT_TRUE(hold.HoldAll());
    EXPECT_TRUE(ClosingQuestion().startsWith(QStringLiteral("Noch 1 Download läuft.\n")));

    // The second download needs an answering service to start and to receive its first bytes. Both
    // are held again afterwards.
    hold.ResumeAll();
    StartVideo(QStringLiteral("stream-trickle"), QStringLiteral("zwei.flv"));
    ASSERT_TRUE(WaitForFirstBytes(VideoDownloader::ActiveTasks().back()->Downloader->TempPath));
    ASSERT_TRUE(hold.HoldAll());
    // The first download must have survived the resumed stretch, or the question would rightly
    // count one.
    ASSERT_EQ(VideoDownloader::ActiveTasks().size(), 2u);
    EXPECT_TRUE(ClosingQuestion().startsWith(QStringLiteral("Noch 2 Downloads laufen.\n")));
}

TEST_F(GermanWindows, TheCompletedDownloadIsGerman)
{
    StartVideo(QStringLiteral("mp3-cbr"), QStringLiteral("töne.flv"));
    // Fetched while the task is still listed. The guarded pointer then tells whether the window
    // has outlived the download, which it must for its texts to be read.
    QPointer<DownloadProgressWindow> progress = NewestProgressWindow();
    ASSERT_NE(progress, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([] { return VideoDownloader::ActiveTasks().empty(); }, CompletionTimeoutMilliseconds));
    ASSERT_FALSE(progress.isNull());

    EXPECT_EQ(progress->Header(), QStringLiteral("Abgeschlossen"));
    // The saved file, with its size as a German reader writes it, with a decimal comma.
    const QStringList saved = FindControl<QLabel>(progress, "savedFile")->text().split(u'\n');
    ASSERT_EQ(saved.size(), 3) << saved.join(u'|').toStdString();
    EXPECT_EQ(saved[0], QStringLiteral("Datei: töne.flv"));
    EXPECT_TRUE(saved[1].startsWith(QStringLiteral("Ordner: "))) << saved[1].toStdString();
    // One digit after a comma, as in "Größe: 12,3 kB". A size written with a decimal point does
    // not match.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Größe: \\d+,\\d kB$")).match(saved[2]).hasMatch())
        << saved[2].toStdString();
    ExpectGerman(TextsOf(progress),
                 {
                     {"Open", "Öffnen"},
                     {"Folder", "Ordner"},
                     {"Open the downloaded file", "Die heruntergeladene Datei öffnen"},
                     {"Show the downloaded file in its folder", "Die heruntergeladene Datei in ihrem Ordner zeigen"},
                     {"Close", "Schließen"},
                 });
}

// The failure's offer to try again, and the question that closing a running download asks.
TEST_F(GermanWindows, TheFailureAndTheCancelQuestionAreGerman)
{
    // The start itself succeeds and the failure comes later, after the answers inside StartVideo
    // have gone. The block below therefore makes its own.
    StartVideo(QStringLiteral("stream-404"), QStringLiteral("fehlt.flv"));
    {
        // The block ends this object before the next StartVideo makes another, so that only one at
        // a time answers dialogs.
        const JobDialogAnswers failure;
        ASSERT_TRUE(QTest::qWaitFor([&failure] { return !failure.Messages().empty(); }, CompletionTimeoutMilliseconds));
        const QStringList buttons = failure.Messages().front().buttons;
        EXPECT_TRUE(buttons.contains(u"Noch einmal versuchen")) << buttons.join(u'|').toStdString();
        EXPECT_TRUE(buttons.contains(u"Schließen")) << buttons.join(u'|').toStdString();
    }

    StartVideo(QStringLiteral("stream-trickle"), QStringLiteral("langsam.flv"));
    DownloadProgressWindow* progress = NewestProgressWindow();
    ASSERT_NE(progress, nullptr);
    JobDialogAnswers question;
    // Set before close(), which returns only once the question has been answered.
    question.PressNext(QMessageBox::No);
    // No keeps the download and its window, and close() reports the refusal as false.
    EXPECT_FALSE(progress->close());
    ASSERT_EQ(question.Messages().size(), 1u);
    EXPECT_TRUE(question.Messages().front().text.startsWith(u"Den Download von „"))
        << question.Messages().front().text.toStdString();
    EXPECT_EQ(question.Messages().front().defaultButton, u"&Nein");
}

// A download that ends while the main window is the active one, and what the desktop is told of it.
struct GermanNotice {
    const char* name;
    const char* videoId;
    const char* summary;
    // The labels expected in the notification, each with the English text that must not appear.
    // Empty where no action is offered.
    std::vector<Translated> actions;
    bool failed = false;
};

void PrintTo(const GermanNotice& given, std::ostream* out)
{
    *out << given.name;
}

class GermanNotification : public GermanWindows, public ::testing::WithParamInterface<GermanNotice> {};

TEST_P(GermanNotification, TellsTheDesktopInGerman)
{
    const GermanNotice& given = GetParam();
    const PrivateSessionBus& bus = PrivateSessionBus::OfThisProgram();
    ASSERT_FALSE(bus.Address().isEmpty()) << bus.Failure().toStdString();
    RecordingNotificationService notifier(bus.Address(), {QStringLiteral("actions"), QStringLiteral("body")});
    ASSERT_TRUE(notifier.IsServing()) << notifier.Failure().toStdString();

    StartVideo(QString::fromLatin1(given.videoId), QStringLiteral("übertragung.flv"));
    // Made after StartVideo, whose own answers have gone by then, and before the download ends, so
    // that the failure's message box finds it in place.
    const JobDialogAnswers failure;
    ASSERT_FALSE(VideoDownloader::ActiveTasks().empty());
    // Copied while the task is still listed, as the path is needed after the download has ended.
    const std::optional<QString> chosen = VideoDownloader::ActiveTasks().back()->Downloader->TargetPath;
    ASSERT_TRUE(chosen);
    const QString target = QDir::toNativeSeparators(*chosen);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // The notice is due only because the main window is active at the end. A download that ended
    // sooner would have met another active window.
    ASSERT_FALSE(VideoDownloader::ActiveTasks().empty()) << "the download ended before the main window was active";
    ASSERT_TRUE(QTest::qWaitFor([] { return VideoDownloader::ActiveTasks().empty(); }, CompletionTimeoutMilliseconds));

    const auto sent = NotificationsSoFar(notifier);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.front().summary, QString::fromUtf8(given.summary));
    if (given.failed) {
        // The message box may appear a little after the task has left the list, so it is waited
        // for separately.
        ASSERT_TRUE(QTest::qWaitFor([&failure] { return !failure.Messages().empty(); }, CompletionTimeoutMilliseconds));
        EXPECT_EQ(sent.front().body, target + u'\n' + failure.Messages().front().text);
    } else {
        EXPECT_EQ(sent.front().body, target);
    }
    // Keys and labels alternate, so the labels stand at the odd places. For "open", "Öffnen",
    // "show-in-folder", "Im Ordner anzeigen" the loop takes entries 1 and 3.
    QStringList labels;
    for (qsizetype label = 1; label < sent.front().actions.size(); label += 2)
        labels << sent.front().actions[label];
    // Needed beside ExpectGerman, which checks nothing when its table is empty: the failure's
    // notice would otherwise pass with any actions at all.
    EXPECT_EQ(labels.size(), static_cast<qsizetype>(given.actions.size())) << labels.join(u'|').toStdString();
    ExpectGerman(labels, given.actions);
}

// One download that completes and one that breaks off. Only the first offers actions, and the
// second sets failed so that its body is compared with the message box.
INSTANTIATE_TEST_SUITE_P(
    Endings, GermanNotification,
    ::testing::Values(GermanNotice{"Completed",
                                   "stream-short-trickle",
                                   "Download abgeschlossen: The stream arrives slowly for a moment",
                                   {{"Open", "Öffnen"}, {"Show in folder", "Im Ordner anzeigen"}}},
                      GermanNotice{"Failed",
                                   "stream-trickle-dropped",
                                   "Download fehlgeschlagen: The stream breaks off after a moment",
                                   {},
                                   true}),
    [](const ::testing::TestParamInfo<GermanNotice>& row) { return std::string(row.param.name); });

} // namespace
