// SPDX-License-Identifier: MIT

#include "Host/Platform/SaveFileDialog.h"

#include "tests/support/ModalWidgetWatcher.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/WindowLeakCheck.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>

namespace {

using Platform::SaveFileDialog;

// Generous: only a dialog that never says anything waits this long.
constexpr int FailedCaseMilliseconds = 30'000;

// Runs the action once the file dialog is the active modal window again, its message box closed:
// never, when the box took the dialog with it.
void WhenActiveAgain(QFileDialog* fileDialog, std::function<void()> action)
{
    // The timer is a child of the dialog and dies with it, so the action cannot run on a destroyed
    // dialog.
    auto* poll = new QTimer(fileDialog);
    QObject::connect(poll, &QTimer::timeout, fileDialog, [poll, fileDialog, action = std::move(action)] {
        if (QApplication::activeModalWidget() != fileDialog)
            return;
        // Stopped before the action runs, so that an event loop started by the action cannot
        // trigger it again. Deletion is deferred because this code is running inside the timer's
        // own signal.
        poll->stop();
        poll->deleteLater();
        action();
    });
    poll->start(10);
}

// Pairs of description and patterns joined by bars, with semicolons between the patterns of one
// entry. FilterIndex counts entries from 1 and the type box from 0: FilterIndex 2 is the FLV
// entry, at box position 1.
const QString videoFilter = QStringLiteral(
    "MP4 video (720p)|*.mp4|FLV video (360p)|*.flv|WebM video|*.webm|MPEG-4|*.m4v;*.mp4|All files|*.*");
// Entries as a download offers them: one extension each, no entry for every file.
const QString streamFilter = QStringLiteral("MP4 720p (*.mp4)|*.mp4|FLV 480p (*.flv)|*.flv|WebM 360p (*.webm)|*.webm");

// Acts on the save dialog as the user would: picks an entry in the type box, types a name, presses
// Save or Cancel. Anything unexpected closes the dialog, so a failing case never hangs.
class SaveFileDialogTest : public WindowLeakCheck {
protected:
    void SetUp() override
    {
        // The base set-up goes first. Starting in the temporary folder lets a bare typed name
        // resolve to a path there, which is what InFolder builds for comparison.
        WindowLeakCheck::SetUp();
        ASSERT_TRUE(folder.isValid());
        dialog.SetInitialDirectory(folder.path());
    }

    // Has to be called before ShowDialog, which blocks until the dialog is closed; the action runs
    // inside that wait. It must therefore lead to the dialog closing, or ShowDialog does not
    // return.
    void WhenDialogShown(std::function<void(QFileDialog*)> action)
    {
        ModalWidgetWatcher::WhenShown([action = std::move(action)](QWidget* modal) {
            auto* fileDialog = qobject_cast<QFileDialog*>(modal);
            if (!fileDialog) {
                ADD_FAILURE() << "the modal widget is no file dialog";
                // Closing the unexpected widget lets the blocked ShowDialog call go on, so the
                // recorded failure is reported.
                modal->close();
                return;
            }
            action(fileDialog);
        });
    }

    // Types name, selects the entry at position entry (from 0) and saves.
    void SaveAs(const QString& name, int entry = -1)
    {
        WhenDialogShown([name, entry](QFileDialog* fileDialog) {
            // The entry is chosen before the name is typed, because choosing an entry can change
            // the extension in the name box. With -1 the preselected entry stays.
            if (entry >= 0)
                SelectEntry(fileDialog, entry);
            TypeName(fileDialog, name);
            // QFileDialog declares accept as protected, so it is reached by name through the
            // meta-object. Queuing it lets this callback return before the dialog closes or opens
            // a message box of its own.
            QMetaObject::invokeMethod(fileDialog, "accept", Qt::QueuedConnection);
        });
    }

    // Relies on the object name Qt gives the type box in its widget-based file dialog; the result
    // is nullptr if there is no such child.
    static QComboBox* TypeBox(QFileDialog* fileDialog)
    {
        return fileDialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    }

    // Uses key presses because setCurrentIndex does not emit the activated signal that a user's
    // choice does. From position 1 to 3 it presses Down twice. The entry must exist: Down on the
    // last one moves nothing, and the loop would not end.
    static void SelectEntry(QFileDialog* fileDialog, int entry)
    {
        QComboBox* box = TypeBox(fileDialog);
        ASSERT_NE(box, nullptr);
        while (box->currentIndex() < entry)
            QTest::keyClick(box, Qt::Key_Down);
        while (box->currentIndex() > entry)
            QTest::keyClick(box, Qt::Key_Up);
    }

    // Replaces the whole text, including a proposed name. A missing edit field records a failure
    // and leaves this helper, while the calling callback carries on.
    static void TypeName(QFileDialog* fileDialog, const QString& name)
    {
        auto* edit = fileDialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(edit, nullptr);
        edit->setText(name);
    }

    // Filled in by callbacks while ShowDialog runs, so the object has to outlive that call. The
    // text stays empty if no message was read, and the flag stays false if the dialog went away
    // with its message box.
    struct Refusal {
        QString text;
        bool openAfterIt = false;
    };

    // Types refusedName and saves; reads the message that refuses it and closes it with OK; once
    // the dialog is the active window again, types acceptedName and saves. A dialog that refuses
    // without a word is closed after a generous time, so that the case fails instead of hanging.
    void SaveAfterRefusal(const QString& refusedName, const QString& acceptedName, const char* expectedMessage,
                          Refusal& refusal)
    {
        // The names are captured by value because this function returns before the dialog opens.
        // The expected message is kept as a bare pointer, so it has to stay valid until then, as a
        // string literal does.
        WhenDialogShown([&refusal, refusedName, acceptedName, expectedMessage](QFileDialog* fileDialog) {
            TypeName(fileDialog, refusedName);
            // The dialog is the timer's context object, so the timeout is dropped if the dialog is
            // destroyed first.
            QTimer::singleShot(FailedCaseMilliseconds, fileDialog, &QFileDialog::reject);
            // The second watch is set up before accept is queued, because the message box blocks
            // inside accept and nothing after that call could answer it.
            ModalWidgetWatcher::WhenShown([&refusal, acceptedName, expectedMessage, fileDialog](QWidget* modal) {
                auto* box = qobject_cast<QMessageBox*>(modal);
                if (!box) {
                    ADD_FAILURE() << "no " << expectedMessage;
                    modal->close();
                    // Closing the wrong widget is not enough: the file dialog has to be rejected
                    // as well, or ShowDialog would go on waiting.
                    fileDialog->reject();
                    return;
                }
                refusal.text = box->text();
                QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
                // The click only asks the box to close. Typing and saving wait until the file
                // dialog is the active modal widget again, so the second accept does not arrive
                // while the first is still being refused.
                WhenActiveAgain(fileDialog, [&refusal, acceptedName, fileDialog] {
                    refusal.openAfterIt = fileDialog->isVisible();
                    TypeName(fileDialog, acceptedName);
                    QMetaObject::invokeMethod(fileDialog, "accept", Qt::QueuedConnection);
                });
            });
            QMetaObject::invokeMethod(fileDialog, "accept", Qt::QueuedConnection);
        });
    }

    QString InFolder(const QString& name) const { return folder.filePath(name); }

    // An unreadable or missing file gives an empty array, the same as an empty file.
    QByteArray Content(const QString& name) const
    {
        QFile file(InFolder(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The file is closed when the local QFile goes out of scope, so its content is written out
    // before a dialog looks at the folder.
    void CreateFile(const QString& name, const QByteArray& content)
    {
        QFile file(InFolder(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // Declared before the dialog and so destroyed after it: the folder is removed once the dialog
    // object is gone.
    QTemporaryDir folder;
    SaveFileDialog dialog;
};

TEST_F(SaveFileDialogTest, OffersEveryEntryAndPreselectsFilterIndex)
{
    dialog.SetFilter(videoFilter);
    dialog.SetFilterIndex(2);
    dialog.SetTitle(QStringLiteral("Save the video"));
    QStringList offered;
    int preselected = -1;
    QString shownTitle;
    QString shownFolder;
    // Values are copied out here and checked after ShowDialog returns, because the widgets they
    // come from need not exist by then.
    WhenDialogShown([&](QFileDialog* fileDialog) {
        for (int item = 0; item < TypeBox(fileDialog)->count(); ++item)
            offered.append(TypeBox(fileDialog)->itemText(item));
        preselected = TypeBox(fileDialog)->currentIndex();
        shownTitle = fileDialog->windowTitle();
        shownFolder = fileDialog->directory().absolutePath();
        fileDialog->reject();
    });

    EXPECT_FALSE(dialog.ShowDialog(nullptr));

    // Each entry shows its description followed by its patterns, with semicolons turned into
    // spaces. The "(720p)" in a description is no pattern list, so the patterns are still added
    // after it.
    EXPECT_EQ(offered, (QStringList{QStringLiteral("MP4 video (720p) (*.mp4)"),
                                    QStringLiteral("FLV video (360p) (*.flv)"), QStringLiteral("WebM video (*.webm)"),
                                    QStringLiteral("MPEG-4 (*.m4v *.mp4)"), QStringLiteral("All files (*.*)")}));
    EXPECT_EQ(preselected, 1);
    EXPECT_EQ(shownTitle, QStringLiteral("Save the video"));
    EXPECT_EQ(shownFolder, QDir(folder.path()).absolutePath());
}

TEST_F(SaveFileDialogTest, DescriptionThatShowsItsPatternsIsNotGivenThemTwice)
{
    // The first two descriptions already end with exactly their own patterns and stay as they are.
    // The third shows *.mp4 but stands for *.webm, so the real pattern is added.
    dialog.SetFilter(QStringLiteral("FLV 480p (*.flv)|*.flv|MPEG-4 (*.m4v *.mp4)|*.m4v;*.mp4|Clip (*.mp4)|*.webm"));
    QStringList offered;
    WhenDialogShown([&](QFileDialog* fileDialog) {
        for (int item = 0; item < TypeBox(fileDialog)->count(); ++item)
            offered.append(TypeBox(fileDialog)->itemText(item));
        fileDialog->reject();
    });

    EXPECT_FALSE(dialog.ShowDialog(nullptr));

    EXPECT_EQ(offered, (QStringList{QStringLiteral("FLV 480p (*.flv)"), QStringLiteral("MPEG-4 (*.m4v *.mp4)"),
                                    QStringLiteral("Clip (*.mp4) (*.webm)")}));
}

// One save: the filter and its preselection, what the user picks and types, and what the dialog
// should report. Both index fields count from 1, while selectedEntry is a box position counted
// from 0.
struct ExtensionCase {
    const char* name;
    QString filter;
    int filterIndex;
    int selectedEntry; // -1: leave the preselected entry
    bool addExtension;
    QString typed;
    QString expectedFile;
    int expectedIndex;
};

// GoogleTest finds this overload by argument lookup and prints the case name in place of the raw
// bytes of the struct.
void PrintTo(const ExtensionCase& given, std::ostream* out)
{
    *out << given.name;
}

class SaveFileDialogExtensionTest : public SaveFileDialogTest, public ::testing::WithParamInterface<ExtensionCase> {};

TEST_P(SaveFileDialogExtensionTest, ReportsTheFinalNameAndTheChosenEntry)
{
    const ExtensionCase& given = GetParam();
    dialog.SetFilter(given.filter);
    dialog.SetFilterIndex(given.filterIndex);
    // No filter in the cases has an mp3 entry, so this extension in a result shows that the
    // default was used and not an entry's pattern.
    dialog.SetDefaultExt(QStringLiteral("mp3"));
    dialog.SetAddExtension(given.addExtension);
    SaveAs(given.typed, given.selectedEntry);

    // Asserted, because after a cancelled dialog the name and index checks would say nothing about
    // the extension.
    ASSERT_TRUE(dialog.ShowDialog(nullptr));

    EXPECT_EQ(dialog.FileName(), InFolder(given.expectedFile));
    EXPECT_EQ(dialog.FilterIndex(), given.expectedIndex);
}

// The typed "clip.avi" appears twice: under videoFilter, which also offers all files, it is kept,
// while under streamFilter it becomes "clip.avi.mp4". The all-files entry has no extension to
// give, so "song" takes the default mp3. Index 9 with five entries falls back to 1. With two
// identical MP4 entries, box position 1 has to report index 2, which a search by text would get
// wrong.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveFileDialogExtensionTest,
    ::testing::Values(
        ExtensionCase{"PreselectedEntry", videoFilter, 2, -1, true, QStringLiteral("clip"), QStringLiteral("clip.flv"),
                      2},
        ExtensionCase{"EntryChosenInTheDialog", videoFilter, 1, 2, true, QStringLiteral("clip"),
                      QStringLiteral("clip.webm"), 3},
        ExtensionCase{"FirstPatternOfSeveral", videoFilter, 1, 3, true, QStringLiteral("clip"),
                      QStringLiteral("clip.m4v"), 4},
        ExtensionCase{"DefaultExtensionForAnyFile", videoFilter, 5, -1, true, QStringLiteral("song"),
                      QStringLiteral("song.mp3"), 5},
        ExtensionCase{"TypedExtensionKept", videoFilter, 1, -1, true, QStringLiteral("clip.avi"),
                      QStringLiteral("clip.avi"), 1},
        ExtensionCase{"AddExtensionOff", videoFilter, 1, -1, false, QStringLiteral("clip"), QStringLiteral("clip"), 1},
        ExtensionCase{"IndexOutOfRangeMeansFirst", videoFilter, 9, -1, true, QStringLiteral("clip"),
                      QStringLiteral("clip.mp4"), 1},
        ExtensionCase{"SameTextToldApartByPosition", QStringLiteral("MP4 video|*.mp4|MP4 video|*.mp4|FLV video|*.flv"),
                      1, 1, true, QStringLiteral("clip"), QStringLiteral("clip.mp4"), 2},
        ExtensionCase{"EmptyFilterReportsOne", QString(), 3, -1, true, QStringLiteral("song"),
                      QStringLiteral("song.mp3"), 1},
        ExtensionCase{"EmptyFilterKeepsTheDefaultExtension", QString(), 1, -1, true, QStringLiteral("song.mp3"),
                      QStringLiteral("song.mp3"), 1},
        // A dot that ends no extension of the dialog's entries is part of the name.
        ExtensionCase{"NumberAfterADot", streamFilter, 1, -1, true, QStringLiteral("Vol. 2"),
                      QStringLiteral("Vol. 2.mp4"), 1},
        ExtensionCase{"AbbreviationWithADot", streamFilter, 2, -1, true, QStringLiteral("Mr. Bean at the beach"),
                      QStringLiteral("Mr. Bean at the beach.flv"), 2},
        ExtensionCase{"VersionNumber", streamFilter, 1, 2, true, QStringLiteral("Release 2.5 trailer"),
                      QStringLiteral("Release 2.5 trailer.webm"), 3},
        ExtensionCase{"ExtensionNoEntryStandsFor", streamFilter, 1, -1, true, QStringLiteral("clip.avi"),
                      QStringLiteral("clip.avi.mp4"), 1},
        ExtensionCase{"ExtensionOfAnotherEntryKept", streamFilter, 1, -1, true, QStringLiteral("clip.webm"),
                      QStringLiteral("clip.webm"), 1},
        ExtensionCase{"ExtensionInCapitalsKept", streamFilter, 2, -1, true, QStringLiteral("CLIP.FLV"),
                      QStringLiteral("CLIP.FLV"), 2},
        ExtensionCase{"DottedNameWithoutAddExtension", streamFilter, 1, -1, false, QStringLiteral("Vol. 2"),
                      QStringLiteral("Vol. 2"), 1}),
    [](const ::testing::TestParamInfo<ExtensionCase>& paramInfo) { return std::string(paramInfo.param.name); });

// Keeps the name shown right after the change apart from the name finally saved, since an
// extension may be swapped at once or added only on saving. The selected entry is a box position
// counted from 0.
struct EntryChangeCase {
    const char* name;
    QString proposed;
    int selectedEntry;
    QString shownAfterChange;
    QString expectedFile;
};

// Lets GoogleTest print the case name when a case fails.
void PrintTo(const EntryChangeCase& given, std::ostream* out)
{
    *out << given.name;
}

class SaveFileDialogEntryChangeTest : public SaveFileDialogTest,
                                      public ::testing::WithParamInterface<EntryChangeCase> {};

// Choosing another entry moves an extension of the entries along and leaves every other name as
// it is, for the extension to be added when it is saved.
TEST_P(SaveFileDialogEntryChangeTest, TheNameFollowsTheEntry)
{
    const EntryChangeCase& given = GetParam();
    dialog.SetFilter(streamFilter);
    dialog.SetFileName(given.proposed);
    QString shown;
    WhenDialogShown([&shown, &given](QFileDialog* fileDialog) {
        SelectEntry(fileDialog, given.selectedEntry);
        // Read between the choice and the queued accept, so it shows the effect of changing the
        // entry alone.
        shown = fileDialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
        QMetaObject::invokeMethod(fileDialog, "accept", Qt::QueuedConnection);
    });

    ASSERT_TRUE(dialog.ShowDialog(nullptr));

    EXPECT_EQ(shown, given.shownAfterChange);
    EXPECT_EQ(dialog.FileName(), InFolder(given.expectedFile));
    // The box position counts from 0 and FilterIndex from 1, hence the one added.
    EXPECT_EQ(dialog.FilterIndex(), given.selectedEntry + 1);
}

// "clip.mp4" turns into "clip.flv" as soon as entry 1 is chosen. "Vol. 2" stays in the box,
// because " 2" is no entry's extension, and becomes "Vol. 2.flv" when saved.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveFileDialogEntryChangeTest,
    ::testing::Values(EntryChangeCase{"ExtensionOfAnEntry", QStringLiteral("clip.mp4"), 1, QStringLiteral("clip.flv"),
                                      QStringLiteral("clip.flv")},
                      EntryChangeCase{"TitleWithDotsAndExtension", QStringLiteral("Mr. Bean at the beach.mp4"), 2,
                                      QStringLiteral("Mr. Bean at the beach.webm"),
                                      QStringLiteral("Mr. Bean at the beach.webm")},
                      EntryChangeCase{"NumberAfterADot", QStringLiteral("Vol. 2"), 1, QStringLiteral("Vol. 2"),
                                      QStringLiteral("Vol. 2.flv")},
                      EntryChangeCase{"VersionNumber", QStringLiteral("Release 2.5 trailer"), 2,
                                      QStringLiteral("Release 2.5 trailer"),
                                      QStringLiteral("Release 2.5 trailer.webm")}),
    [](const ::testing::TestParamInfo<EntryChangeCase>& paramInfo) { return std::string(paramInfo.param.name); });

// The question must name the file that would really be replaced: the typed name plus the extension.
class SaveFileDialogOverwriteTest : public SaveFileDialogTest {
protected:
    void SetUp() override
    {
        // Has to run first: it checks the temporary folder that CreateFile writes to and points
        // the dialog at it.
        SaveFileDialogTest::SetUp();
        CreateFile(QStringLiteral("song.mp3"), "ID3 old song");
        dialog.SetFilter(QStringLiteral("MP3 audio|*.mp3"));
        // Differs from the typed "song", so a test can tell whether a cancelled dialog left the
        // proposed name alone.
        dialog.SetFileName(QStringLiteral("first choice"));
    }

    // Saves "song", answers the question with answer, and cancels the dialog if it is still open.
    void SaveSongAnswering(QMessageBox::StandardButton answer)
    {
        WhenDialogShown([this, answer](QFileDialog* fileDialog) {
            TypeName(fileDialog, QStringLiteral("song"));
            ModalWidgetWatcher::WhenShown([this, answer, fileDialog](QWidget* modal) {
                auto* question = qobject_cast<QMessageBox*>(modal);
                // button() gives nullptr when the box does not offer that answer, so a box with
                // other buttons also counts as a failure.
                if (!question || !question->button(answer)) {
                    ADD_FAILURE() << "no overwrite question with the expected buttons";
                    modal->close();
                    fileDialog->reject();
                    return;
                }
                questionText = question->text();
                QTest::mouseClick(question->button(answer), Qt::LeftButton);
                // After No the dialog becomes active again, is noted as open and is then
                // cancelled. After Yes it should close, in which case this action does not run and
                // stillOpen stays false.
                WhenActiveAgain(fileDialog, [this, fileDialog] {
                    stillOpen = fileDialog->isVisible();
                    fileDialog->reject();
                });
            });
            QMetaObject::invokeMethod(fileDialog, "accept", Qt::QueuedConnection);
        });
    }

    QString questionText;
    bool stillOpen = false;
};

TEST_F(SaveFileDialogOverwriteTest, DeclinedQuestionKeepsTheDialogOpen)
{
    SaveSongAnswering(QMessageBox::No);

    EXPECT_FALSE(dialog.ShowDialog(nullptr));

    EXPECT_TRUE(questionText.contains(QStringLiteral("song.mp3"))) << questionText.toStdString();
    EXPECT_TRUE(stillOpen);
    // The typed "song" must not leak into the result: a cancelled dialog still reports the name it
    // was given.
    EXPECT_EQ(dialog.FileName(), QStringLiteral("first choice"));
}

TEST_F(SaveFileDialogOverwriteTest, ConfirmedQuestionAcceptsTheFile)
{
    SaveSongAnswering(QMessageBox::Yes);

    EXPECT_TRUE(dialog.ShowDialog(nullptr));

    EXPECT_TRUE(questionText.contains(QStringLiteral("song.mp3"))) << questionText.toStdString();
    EXPECT_EQ(dialog.FileName(), InFolder(QStringLiteral("song.mp3")));
}

// A name is text: markup in it is shown as typed, and No is what Enter answers.
TEST_F(SaveFileDialogOverwriteTest, QuestionShowsTheNameAsPlainText)
{
    // Needs a file system that allows angle brackets in names. The file has to exist under the
    // name with its extension, or no question would be asked.
    CreateFile(QStringLiteral("<b>Live &amp; Loud.mp3"), "ID3 live");
    // Both start with the values the test must not find, so a callback that never reads the box
    // makes the checks fail.
    Qt::TextFormat format = Qt::RichText;
    QMessageBox::StandardButton enterAnswers = QMessageBox::Yes;
    WhenDialogShown([&](QFileDialog* fileDialog) {
        TypeName(fileDialog, QStringLiteral("<b>Live &amp; Loud"));
        ModalWidgetWatcher::WhenShown([&, fileDialog](QWidget* modal) {
            auto* question = qobject_cast<QMessageBox*>(modal);
            if (!question) {
                ADD_FAILURE() << "no overwrite question";
                modal->close();
                fileDialog->reject();
                return;
            }
            questionText = question->text();
            format = question->textFormat();
            enterAnswers = question->standardButton(question->defaultButton());
            QTest::mouseClick(question->button(QMessageBox::No), Qt::LeftButton);
            // Queued, so the dialog is cancelled only after this callback has returned and the
            // answer No can be dealt with first.
            QMetaObject::invokeMethod(fileDialog, "reject", Qt::QueuedConnection);
        });
        QMetaObject::invokeMethod(fileDialog, "accept", Qt::QueuedConnection);
    });

    EXPECT_FALSE(dialog.ShowDialog(nullptr));

    EXPECT_TRUE(questionText.contains(QStringLiteral("<b>Live &amp; Loud.mp3"))) << questionText.toStdString();
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(enterAnswers, QMessageBox::No);
    // Answering No has to leave the existing file as it was.
    EXPECT_EQ(Content(QStringLiteral("<b>Live &amp; Loud.mp3")), QByteArray("ID3 live"));
}

// A name with a dot is asked about under the name it is saved as.
TEST_F(SaveFileDialogOverwriteTest, QuestionNamesTheDottedNameWithItsExtension)
{
    // The typed "Vol. 2" matches no file as it stands. The question comes up only if the check for
    // an existing file uses the name with ".mp3" added.
    CreateFile(QStringLiteral("Vol. 2.mp3"), "ID3 volume two");
    WhenDialogShown([this](QFileDialog* fileDialog) {
        TypeName(fileDialog, QStringLiteral("Vol. 2"));
        ModalWidgetWatcher::WhenShown([this, fileDialog](QWidget* modal) {
            auto* question = qobject_cast<QMessageBox*>(modal);
            if (!question || !question->button(QMessageBox::Yes)) {
                ADD_FAILURE() << "no overwrite question";
                modal->close();
                fileDialog->reject();
                return;
            }
            questionText = question->text();
            // Yes lets the pending accept finish and close the dialog, so there is no wait for it
            // to become active again.
            QTest::mouseClick(question->button(QMessageBox::Yes), Qt::LeftButton);
        });
        QMetaObject::invokeMethod(fileDialog, "accept", Qt::QueuedConnection);
    });

    EXPECT_TRUE(dialog.ShowDialog(nullptr));

    EXPECT_TRUE(questionText.contains(QStringLiteral("Vol. 2.mp3"))) << questionText.toStdString();
    EXPECT_EQ(dialog.FileName(), InFolder(QStringLiteral("Vol. 2.mp3")));
}

TEST_F(SaveFileDialogOverwriteTest, NoQuestionWhenOverwritePromptIsOff)
{
    dialog.SetOverwritePrompt(false);
    // Set-up has already created song.mp3, so with the prompt on this save would raise the
    // question. No second watch is set to answer one.
    SaveAs(QStringLiteral("song"));

    EXPECT_TRUE(dialog.ShowDialog(nullptr));
    EXPECT_EQ(dialog.FileName(), InFolder(QStringLiteral("song.mp3")));
}

TEST_F(SaveFileDialogTest, CancelLeavesNameAndIndexAlone)
{
    dialog.SetFilter(videoFilter);
    dialog.SetFilterIndex(2);
    dialog.SetFileName(QStringLiteral("My video"));
    QString shownName;
    WhenDialogShown([&shownName](QFileDialog* fileDialog) {
        // Accepting with box position 3 would report index 4, so the final index of 2 shows that
        // the choice was dropped. The name has no entry's extension and stays unchanged in the
        // box.
        SelectEntry(fileDialog, 3);
        shownName = fileDialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
        fileDialog->reject();
    });

    EXPECT_FALSE(dialog.ShowDialog(nullptr));

    EXPECT_EQ(shownName, QStringLiteral("My video"));
    EXPECT_EQ(dialog.FileName(), QStringLiteral("My video"));
    EXPECT_EQ(dialog.FilterIndex(), 2);
}

TEST_F(SaveFileDialogTest, RestoreDirectoryPutsBackTheWorkingFolder)
{
    const QString workingFolderBefore = QDir::currentPath();
    dialog.SetRestoreDirectory(true);
    WhenDialogShown([this](QFileDialog* fileDialog) {
        // Changes the working folder of the whole process while the dialog is open, so there is
        // something to put back. The temporary folder is deleted after the test and must not
        // remain the current one.
        QDir::setCurrent(folder.path());
        fileDialog->reject();
    });

    dialog.ShowDialog(nullptr);

    EXPECT_EQ(QDir::currentPath(), workingFolderBefore);
}

// A title with a slash typed as a name points into a folder that does not exist: the dialog says
// so and stays open, and a name in an existing folder is then accepted.
TEST_F(SaveFileDialogTest, NameInAFolderThatDoesNotExistIsRefusedInsideTheDialog)
{
    dialog.SetFilter(QStringLiteral("MP4 video (720p)|*.mp4"));
    Refusal refusal;
    // The slash makes "AC" a folder below the initial one, and the message has to give its full
    // path. With a hyphen in its place the whole title is a single file name.
    SaveAfterRefusal(QStringLiteral("AC/DC - Thunderstruck (Live)"), QStringLiteral("AC-DC - Thunderstruck (Live)"),
                     "message about the missing folder", refusal);

    EXPECT_TRUE(dialog.ShowDialog(nullptr));

    EXPECT_TRUE(refusal.text.contains(InFolder(QStringLiteral("AC")))) << refusal.text.toStdString();
    EXPECT_TRUE(refusal.openAfterIt);
    EXPECT_EQ(dialog.FileName(), InFolder(QStringLiteral("AC-DC - Thunderstruck (Live).mp4")));
}

// A name the file system cannot take is refused with a word, and the dialog stays open for
// another; its extension counts too.
TEST_F(SaveFileDialogTest, NameTooLongForTheFileSystemIsRefusedInsideTheDialog)
{
    dialog.SetFilter(QStringLiteral("WebM 360p|*.webm"));
    // 251 bytes, 256 with ".webm".
    const QString tooLong = QString(251, QChar(u'a'));
    Refusal refusal;
    // The second name is 245 bytes and 250 with ".webm", within the usual limit of 255 bytes. The
    // first would fit by itself and goes over only through its extension, so a check of the typed
    // text alone would miss it.
    SaveAfterRefusal(tooLong, tooLong.left(245), "message about the long name", refusal);

    EXPECT_TRUE(dialog.ShowDialog(nullptr));

    EXPECT_TRUE(refusal.text.contains(QStringLiteral("too long"))) << refusal.text.toStdString();
    EXPECT_TRUE(refusal.openAfterIt);
    EXPECT_EQ(dialog.FileName(), InFolder(tooLong.left(245) + QStringLiteral(".webm")));
}

// Needs no fixture, as no window opens. Three parts leave a description without patterns, and the
// throw has to come before the stored filter is replaced.
TEST(SaveFileDialogFilter, TextThatIsNotPairsIsRefused)
{
    SaveFileDialog dialog;
    dialog.SetFilter(QStringLiteral("MP3 audio|*.mp3"));
    EXPECT_THROW(dialog.SetFilter(QStringLiteral("MP3 audio|*.mp3|FLV video")), std::invalid_argument);
    EXPECT_EQ(dialog.Filter(), QStringLiteral("MP3 audio|*.mp3"));
}

} // namespace
