// SPDX-License-Identifier: MIT

#include "DownloadPanelTestDriver.h"
#include "JobDialogAnswers.h"

#include "Presentation/DownloadPanel.h"
#include "Presentation/DownloadProgressWindow.h"
#include "Presentation/DownloadTask.h"
#include "Presentation/VideoDownloader.h"

#include "Host/Forms/CaptionPanel.h"
#include "Host/Forms/Label.h"
#include "Host/Forms/TextBox.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/VideoServiceProcess.h"
#include "tests/support/WindowLeakCheck.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QFontInfo>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

using namespace Quintrel::VideoDownload::Presentation;
using namespace Quintrel::VideoDownload::Testing;
using Quintrel::Windows::Forms::CaptionPanel;
using Quintrel::Windows::Forms::Label;
using Quintrel::Windows::Forms::TextBox;

// Drives the download panel as a user would, through the clipboard, the mouse, keys and resizing,
// and checks what its address box, dialogs and downloads do in return. The tests share one fixture
// that owns the panel: a test prepares the clipboard, which belongs to the whole process, creates
// the panel, acts on it and compares, and the teardown ends leftover downloads before the panel
// goes. Dialogs are answered by a JobDialogAnswers object set up before the press or key that
// opens them. Tests that look up or fetch a video start a VideoServiceProcess first. Tables of
// cases feed the parameterized tests, and their row names end up in the test names.
constexpr int DownloadTimeoutMilliseconds = 60'000;

// A video address exactly as long as the address box takes, or one character longer.
QString AddressOfLength(int length)
{
    // The start has 22 characters, so a length of 500 appends 478 letters. The length must be at
    // least 22, or the result is longer than asked for.
    const QString start = QStringLiteral("https://youtu.be/ID?x=");
    return start + QString(length - start.size(), u'a');
}

// No value empties the clipboard, which is a different case from a text of blanks. Tests with an
// open panel read the address box straight after this call, so they count on the change being
// delivered without an event loop run.
void SetClipboard(const std::optional<QString>& text)
{
    if (text)
        QGuiApplication::clipboard()->setText(*text);
    else
        QGuiApplication::clipboard()->clear();
}

// A running download is cancelled through its Cancel button, which asks nothing; a finished
// one's window is closed.
void CloseProgressWindows()
{
    // The list is returned by value, so windows that close on the way do not change the sequence
    // being walked.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* progress = qobject_cast<DownloadProgressWindow*>(window);
        if (!progress)
            continue;
        auto* cancel = progress->findChild<QPushButton*>(QStringLiteral("cancelButton"));
        // Clicking a disabled button does nothing, so an unfinished window whose Cancel button is
        // missing or disabled is closed like a finished one.
        if (!progress->IsCompleted() && cancel && cancel->isEnabled())
            cancel->click();
        else
            progress->close();
    }
}

class DownloadPanelTest : public WindowLeakCheck {
protected:
    void SetUp() override
    {
        // The base class comes first here and last in TearDown, so its part encloses everything
        // the test opens.
        WindowLeakCheck::SetUp();
        // Text left by an earlier test would otherwise be offered to the next panel and fill its
        // box.
        SetClipboard(std::nullopt);
    }

    void TearDown() override
    {
        // The progress windows go while the panel still exists, because a running job refers back
        // to it through its Downloader's Panel.
        CloseProgressWindows();
        panel.reset();
        WindowLeakCheck::TearDown();
    }

    // Replaces any panel the test already has. The assertion leaves only this helper, so after a
    // failed activation the calling test still runs on.
    void ShowPanel()
    {
        panel = std::make_unique<DownloadPanel>();
        panel->show();
        panel->activateWindow();
        // Keyboard focus needs an active window, and activation comes from the window system some
        // time after the request. The key and focus tests rely on this wait.
        ASSERT_TRUE(QTest::qWaitForWindowActive(panel.get()));
    }

    // Searches below the panel and not the panel itself, so the panel has to exist already. A
    // missing control is reported as a test failure but still returned as null, which a caller
    // that dereferences the result does not survive.
    template <typename Control = QWidget>
    Control* Find(const char* name) const
    {
        return FindControl<Control>(panel.get(), name);
    }

    TextBox* AddressBox() const { return Find<TextBox>("addressBox"); }
    // The click is handled inside this call, including any dialog it opens. Answers therefore have
    // to be prepared before it, and their records can be read right after it.
    void Press(const char* button) const { QTest::mouseClick(Find<QPushButton>(button), Qt::LeftButton); }

    std::unique_ptr<DownloadPanel> panel;
};

struct ConstructionCase {
    const char* name;
    // No value stands for an emptied clipboard.
    std::optional<QString> clipboard;
    QString expected;
};

class ClipboardAtConstruction : public DownloadPanelTest, public ::testing::WithParamInterface<ConstructionCase> {};

// The panel is built but not shown, and its constructor does not have to fill the box itself: one
// pass of the event loop comes before the comparison, so deferred work counts too.
TEST_P(ClipboardAtConstruction, OnlyAVideoAddressFillsTheBox)
{
    SetClipboard(GetParam().clipboard);
    panel = std::make_unique<DownloadPanel>();
    QCoreApplication::processEvents();
    EXPECT_EQ(AddressBox()->text(), GetParam().expected);
}

// The clipboard is read once the window is up; an address the program was started with is
// already in the box by then and stays.
TEST_F(DownloadPanelTest, AStartAddressIsNotReplacedByTheClipboard)
{
    SetClipboard(QStringLiteral("https://youtu.be/copied"));
    panel = std::make_unique<DownloadPanel>();
    // Comes before the event loop runs, so the box already holds an address when the clipboard has
    // its turn.
    panel->ShowAddress(QStringLiteral("https://youtu.be/started-with"));
    QCoreApplication::processEvents();
    EXPECT_EQ(AddressBox()->text(), QStringLiteral("https://youtu.be/started-with"));
}

// The address has to come first once outer blanks are removed; whatever follows it after a blank
// or line break is dropped, while words in front of it rule the text out. The last two rows mark
// the limit: 500 characters go in whole, and 501 leave the box empty instead of being cut to fit.
INSTANTIATE_TEST_SUITE_P(
    Panel, ClipboardAtConstruction,
    ::testing::Values(ConstructionCase{"AddressWithBlanksAndLineBreak", QStringLiteral("   https://youtu.be/ID\n"),
                                       QStringLiteral("https://youtu.be/ID")},
                      ConstructionCase{"AddressAndASecondLine", QStringLiteral("https://youtu.be/ID\nsecond line"),
                                       QStringLiteral("https://youtu.be/ID")},
                      ConstructionCase{"AddressAndAComment", QStringLiteral("https://youtu.be/ID see this"),
                                       QStringLiteral("https://youtu.be/ID")},
                      ConstructionCase{"AddressAfterOtherWords", QStringLiteral("see https://youtu.be/ID"), QString()},
                      ConstructionCase{"OtherText", QStringLiteral("a shopping list"), QString()},
                      ConstructionCase{"NothingOnTheClipboard", std::nullopt, QString()},
                      ConstructionCase{"AddressAsLongAsTheBoxTakes", AddressOfLength(500), AddressOfLength(500)},
                      ConstructionCase{"AddressLongerThanTheBoxTakes", AddressOfLength(501), QString()}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

// The steps build on each other in one panel, so their order matters. A rejected text expects the
// value of the step before: the first address survives other text, blanks, an overlong address and
// an emptied clipboard, four steps in a row, until youtu.be/B replaces it.
TEST_F(DownloadPanelTest, ClipboardChangesBringOnlyVideoAddressesIntoTheBox)
{
    ShowPanel();
    struct Step {
        std::optional<QString> clipboard;
        QString expected;
    };
    const Step steps[] = {
        {QStringLiteral("  http://www.youtube.com/watch?v=A \r\n"), QStringLiteral("http://www.youtube.com/watch?v=A")},
        {QStringLiteral("a shopping list"), QStringLiteral("http://www.youtube.com/watch?v=A")},
        {QStringLiteral(" \n "), QStringLiteral("http://www.youtube.com/watch?v=A")},
        {AddressOfLength(501), QStringLiteral("http://www.youtube.com/watch?v=A")},
        {std::nullopt, QStringLiteral("http://www.youtube.com/watch?v=A")},
        {QStringLiteral("youtu.be/B"), QStringLiteral("youtu.be/B")},
        {QStringLiteral("youtu.be/C\r\nyoutu.be/D"), QStringLiteral("youtu.be/C")},
        {QStringLiteral("youtu.be/E\tthe one I meant"), QStringLiteral("youtu.be/E")},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.clipboard.value_or(QStringLiteral("(cleared)")).toStdString());
        SetClipboard(step.clipboard);
        EXPECT_EQ(AddressBox()->text(), step.expected);
    }

    // The clipboard takes ownership of the data in setMimeData, so it is not deleted here.
    auto* picture = new QMimeData;
    picture->setData(QStringLiteral("image/png"), QByteArray("\x89PNG", 4));
    QGuiApplication::clipboard()->setMimeData(picture);
    // The value comes from the last step above, where the text was cut at the tab.
    EXPECT_EQ(AddressBox()->text(), QStringLiteral("youtu.be/E")) << "content without text";
}

TEST_F(DownloadPanelTest, AClipboardChangeWhileAStartRequestRunsDoesNotReachTheBox)
{
    ShowPanel();
    AddressBox()->setText(QStringLiteral("vimeo.com/1"));
    JobDialogAnswers answers;
    QString boxMeanwhile;
    // Runs in the middle of the press, while the message is up. The box is recorded there because
    // a look after the press could not tell an untouched box from one that was changed and put
    // back.
    answers.WhenMessageShown([this, &boxMeanwhile](const ShownMessage&) {
        SetClipboard(QStringLiteral("https://youtu.be/copied-meanwhile"));
        boxMeanwhile = AddressBox()->text();
    });
    Press("videoButton");

    // Exactly one message also proves that the callback ran, without which the recorded text would
    // mean nothing.
    ASSERT_EQ(answers.Messages().size(), 1u) << "the start request showed no message";
    EXPECT_EQ(boxMeanwhile, QStringLiteral("vimeo.com/1"));
    // The text copied during the request is not caught up on afterwards either; only the next
    // clipboard change counts again.
    EXPECT_EQ(AddressBox()->text(), QStringLiteral("vimeo.com/1"));

    SetClipboard(QStringLiteral("https://youtu.be/copied-later"));
    EXPECT_EQ(AddressBox()->text(), QStringLiteral("https://youtu.be/copied-later")) << "the guard was not lifted";
}

struct StartCase {
    const char* name;
    QString address;
    // Whether the request reaches the save dialog and saves, and whether a message comes instead.
    bool save;
    bool message;
    // Decides what the box must hold afterwards: nothing after a start, otherwise the address
    // exactly as typed.
    bool started;
};

class StartRequest : public DownloadPanelTest, public ::testing::WithParamInterface<StartCase> {};

// One body serves successful and failed requests. They part after the press, where a failed one
// must leave no task behind and a started one must deliver the complete file.
TEST_P(StartRequest, AStartedDownloadClearsTheBoxAFailedOneKeepsItAsItWas)
{
    VideoServiceProcess service;
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString target = folder.filePath(QStringLiteral("video.flv"));
    ShowPanel();
    const StartCase& row = GetParam();
    AddressBox()->setText(row.address);

    {
        // The answers live only for the press, so the message count covers the request alone and
        // not the download that runs on after it.
        JobDialogAnswers answers;
        if (row.save)
            answers.SaveAs(target);
        else
            answers.CancelSave();
        Press("videoButton");
        EXPECT_EQ(answers.Messages().size(), row.message ? 1u : 0u);
    }

    // Compared with the untrimmed address: "  vimeo.com/1  " has to keep its blanks, so the panel
    // may trim what it looks up but not what it shows.
    EXPECT_EQ(AddressBox()->text(), row.started ? QString() : row.address);
    if (!row.started) {
        // The list of tasks is shared by the whole process, so a task left over from another test
        // would fail here as well.
        EXPECT_TRUE(VideoDownloader::ActiveTasks().empty());
        return;
    }
    // A task leaves the list when it is over, and only then can the size of the file be final.
    ASSERT_TRUE(QTest::qWaitFor([] { return VideoDownloader::ActiveTasks().empty(); }, DownloadTimeoutMilliseconds));
    EXPECT_EQ(QFileInfo(target).size(),
              QFileInfo(VideoServiceProcess::StreamFile(QStringLiteral("mp3-cbr.flv"))).size());
}

// Each address has blanks on both sides, so that a box rewritten with the trimmed text would show.
// The last two rows use the same address and differ only in the answer to the save dialog.
INSTANTIATE_TEST_SUITE_P(
    Panel, StartRequest,
    ::testing::Values(StartCase{"NotAVideoPage", QStringLiteral("  vimeo.com/1  "), false, true, false},
                      StartCase{"LookupFails", QStringLiteral(" youtu.be/private-video "), false, true, false},
                      StartCase{"SaveDialogCancelled", QStringLiteral("  https://youtu.be/mp3-cbr  "), false, false,
                                false},
                      StartCase{"Started", QStringLiteral("  https://youtu.be/mp3-cbr  "), true, false, true}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST_F(DownloadPanelTest, TheAudioButtonChoosesAudioForOneRequestOnly)
{
    VideoServiceProcess service;
    ShowPanel();
    AddressBox()->setText(QStringLiteral("https://youtu.be/mp3-cbr"));
    // Presses a button, cancels the save dialog and returns the entries it offered. Cancelling
    // keeps the address in the box, so the next call needs no new text. Each call has its own
    // answers and counts from zero. The empty list is a guard for front(), since an ASSERT cannot
    // be used in a function that returns a value.
    const auto offered = [this](const char* button) {
        JobDialogAnswers answers;
        answers.CancelSave();
        Press(button);
        EXPECT_EQ(answers.SaveDialogs().size(), 1u) << button;
        return answers.SaveDialogs().empty() ? QStringList() : answers.SaveDialogs().front().entries;
    };

    // Audio comes first on purpose: a mode that stuck would give the video request after it one
    // entry instead of three. The third request shows that audio can be chosen again.
    const QStringList audio = offered("audioButton");
    ASSERT_EQ(audio.size(), 1) << audio.join(u'|').toStdString();
    EXPECT_TRUE(audio.front().contains(QStringLiteral("*.mp3")));
    EXPECT_EQ(offered("videoButton").size(), 3) << "the audio mode outlived its request";
    EXPECT_EQ(offered("audioButton"), audio);
}

struct KeyCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    // The save dialog's entries tell the mode: three streams of the video, one audio track.
    int entries;
};

class KeyboardStart : public DownloadPanelTest, public ::testing::WithParamInterface<KeyCase> {};

// The keys go to the address box and no button is touched; which request started is told by the
// number of entries in the save dialog.
TEST_P(KeyboardStart, KeysInTheAddressBoxStartTheRequestOfTheirButton)
{
    VideoServiceProcess service;
    ShowPanel();
    ASSERT_TRUE(AddressBox()->hasFocus()) << "the focus does not start in the address box";
    QTest::keyClicks(AddressBox(), QStringLiteral("https://youtu.be/mp3-cbr"));
    JobDialogAnswers answers;
    // Has to be set before the key, because the dialog may open while the key is still being
    // handled.
    answers.CancelSave();

    QTest::keyClick(AddressBox(), GetParam().key, GetParam().modifiers);

    // A mnemonic clicks its button the way a mouse would, after the short press it shows.
    ASSERT_TRUE(QTest::qWaitFor([&answers] { return !answers.SaveDialogs().empty(); }));
    // The wait ends with the first dialog; this rules out that one key started two requests.
    ASSERT_EQ(answers.SaveDialogs().size(), 1u);
    EXPECT_EQ(answers.SaveDialogs().front().entries.size(), GetParam().entries);
}

// Both Enter keys must act like the video button. Qt reports the one on the keypad as a key of its
// own with its own modifier, so it needs its own row.
INSTANTIATE_TEST_SUITE_P(Panel, KeyboardStart,
                         ::testing::Values(KeyCase{"Enter", Qt::Key_Return, Qt::NoModifier, 3},
                                           KeyCase{"EnterOnTheKeypad", Qt::Key_Enter, Qt::KeypadModifier, 3},
                                           KeyCase{"AltV", Qt::Key_V, Qt::AltModifier, 3},
                                           KeyCase{"AltA", Qt::Key_A, Qt::AltModifier, 1}),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST_F(DownloadPanelTest, AltPPastesAndTheButtonsAreNamedWithoutTheirMnemonic)
{
    ShowPanel();
    // The panel is already open and does not take over a text that is no video address, so only
    // the paste can bring this one into the box.
    SetClipboard(QStringLiteral("not-an-address"));

    QTest::keyClick(AddressBox(), Qt::Key_P, Qt::AltModifier);

    EXPECT_TRUE(QTest::qWaitFor([this] { return AddressBox()->text() == QStringLiteral("not-an-address"); }));
    for (const char* button : {"pasteButton", "videoButton", "audioButton"}) {
        SCOPED_TRACE(button);
        // The ampersand must stay in the visible text, where Qt takes the mnemonic from, but a
        // screen reader should not get it as part of the name.
        EXPECT_TRUE(Find<QPushButton>(button)->text().contains(u'&'));
        EXPECT_FALSE(Find(button)->accessibleName().contains(u'&'));
    }
}

// Each started request leaves a fresh idle job behind: two started downloads run as two jobs with
// a window each, and the next request is a third job again.
TEST_F(DownloadPanelTest, EveryStartedRequestLeavesAFreshJobForTheNext)
{
    VideoServiceProcess service;
    ShowPanel();
    QTemporaryDir folder;
    const QString address = QStringLiteral("https://youtu.be/stream-slow-trickle");
    for (const char* name : {"first.flv", "second.flv", "third.flv"})
        ASSERT_TRUE(StartDownload(panel.get(), "videoButton", address, folder.filePath(QLatin1String(name)))) << name;

    // Has to be a reference to the live list: the wait at the end looks through it for the list to
    // become empty, and a copy would stay at three.
    const auto& tasks = VideoDownloader::ActiveTasks();
    ASSERT_EQ(tasks.size(), 3u);
    for (std::size_t one = 0; one < tasks.size(); ++one) {
        // The jobs differ, but each one belongs to the same panel.
        EXPECT_EQ(tasks[one]->Downloader->Panel, panel.get());
        ASSERT_NE(tasks[one]->ProgressWindow(), nullptr);
        // Starting behind the outer index compares each pair once: 0 with 1, 0 with 2 and 1 with
        // 2.
        for (std::size_t other = one + 1; other < tasks.size(); ++other) {
            EXPECT_NE(tasks[one]->Downloader, tasks[other]->Downloader);
            EXPECT_NE(tasks[one]->ProgressWindow(), tasks[other]->ProgressWindow());
        }
    }
    // Done here and not left to TearDown, because the temporary folder is removed at the end of
    // this body and the downloads should have ended by then.
    CloseProgressWindows();
    EXPECT_TRUE(QTest::qWaitFor([&tasks] { return tasks.empty(); }, DownloadTimeoutMilliseconds));
}

struct PasteCase {
    const char* name;
    std::optional<QString> clipboard;
    QString expected;
    // Whether the address box has the focus after the paste.
    bool focused;
};

class PasteButton : public DownloadPanelTest, public ::testing::WithParamInterface<PasteCase> {};

// Unlike the automatic takeover, the button also accepts text that is no address, and with an
// empty clipboard it empties the box.
TEST_P(PasteButton, PutsTheTrimmedClipboardTextIntoTheBox)
{
    ShowPanel();
    AddressBox()->setText(QStringLiteral("youtu.be/before"));
    // Moves the focus away from the box, where it starts, so that finding it there afterwards is
    // the work of the paste.
    Find("videoButton")->setFocus();
    // With the panel open, a video address already reaches the box through this change, and the
    // paste must then give the same text.
    SetClipboard(GetParam().clipboard);

    Press("pasteButton");

    EXPECT_EQ(AddressBox()->text(), GetParam().expected);
    EXPECT_EQ(AddressBox()->hasFocus(), GetParam().focused);
}

// Only the empty clipboard sends the focus to the box, which is then empty and waiting for input.
// In the other rows youtu.be/before gives way to the first part of the copied text, up to the
// blank or line break.
INSTANTIATE_TEST_SUITE_P(
    Panel, PasteButton,
    ::testing::Values(PasteCase{"EmptyClipboardFocusesTheBox", std::nullopt, QString(), true},
                      PasteCase{"TextThatIsNoAddressIsKept", QStringLiteral("  not-an-address\n"),
                                QStringLiteral("not-an-address"), false},
                      PasteCase{"AddressAndASecondLine", QStringLiteral("youtu.be/ID\nsecond line"),
                                QStringLiteral("youtu.be/ID"), false},
                      PasteCase{"AddressAndAComment", QStringLiteral("youtu.be/ID  (the long one)"),
                                QStringLiteral("youtu.be/ID"), false},
                      PasteCase{"Address", QStringLiteral(" youtu.be/ID "), QStringLiteral("youtu.be/ID"), false}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

struct FontCase {
    const char* control;
    const char* family;
    qreal points;
};

// QFontInfo gives the family that is really used for drawing, while the font itself only repeats
// what was asked for. A family missing on the machine would go unnoticed without it. The sizes are
// compared as requested.
TEST_F(DownloadPanelTest, FontsAreTheFamiliesReallyInstalled)
{
    panel = std::make_unique<DownloadPanel>();
    const FontCase rows[] = {
        {"downloadPanel", "DejaVu Sans", 8.25}, {"stepOneLabel", "DejaVu Sans", 14.25},
        {"addressBox", "DejaVu Sans Mono", 12}, {"hintLabel", "DejaVu Sans Mono", 8},
        {"pasteButton", "DejaVu Sans", 10},     {"stepTwoLabel", "DejaVu Sans", 14.25},
        {"videoButton", "DejaVu Sans", 14.25},  {"audioButton", "DejaVu Sans", 14.25},
    };
    for (const FontCase& row : rows) {
        SCOPED_TRACE(row.control);
        // The first row names the panel itself, which a search among its children cannot find.
        QWidget* control = panel->objectName() == QLatin1String(row.control) ? panel.get() : Find(row.control);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(QFontInfo(control->font()).family(), QLatin1String(row.family));
        EXPECT_DOUBLE_EQ(control->font().pointSizeF(), row.points);
    }
    // The caption has a font of its own, read through its own accessor and not through font().
    const QFont caption = Find<CaptionPanel>("captionPanel")->CaptionFont();
    EXPECT_EQ(QFontInfo(caption).family(), QStringLiteral("DejaVu Sans"));
    EXPECT_DOUBLE_EQ(caption.pointSizeF(), 15.75);
    EXPECT_TRUE(caption.bold());
}

TEST_F(DownloadPanelTest, EveryControlIsNamedAndOnlyTheInputsTakeFocusInOrder)
{
    ShowPanel();
    // The search goes through all levels, so a helper widget inside another control needs both
    // names too.
    for (const QWidget* control : panel->findChildren<QWidget*>()) {
        SCOPED_TRACE(control->metaObject()->className());
        EXPECT_FALSE(control->objectName().isEmpty());
        EXPECT_FALSE(control->accessibleName().isEmpty());
    }

    QStringList order;
    QWidget* control = Find("addressBox");
    // The focus chain is a ring, so the walk ends when it is back at the address box. Controls
    // that the Tab key skips are part of the ring as well and are filtered out by their policy;
    // the bit test also matches policies that combine Tab with clicking.
    do {
        if (control->focusPolicy() & Qt::TabFocus)
            order << control->objectName();
        control = control->nextInFocusChain();
    } while (control != Find("addressBox"));
    EXPECT_EQ(order, QStringList({QStringLiteral("addressBox"), QStringLiteral("pasteButton"),
                                  QStringLiteral("videoButton"), QStringLiteral("audioButton")}));
}

TEST_F(DownloadPanelTest, StepsAndButtonsShowTheirPictures)
{
    panel = std::make_unique<DownloadPanel>();
    EXPECT_EQ(Find<Label>("stepOneLabel")->Image().size(), QSize(27, 27));
    EXPECT_EQ(Find<Label>("stepTwoLabel")->Image().size(), QSize(27, 27));
    // The icon size is a setting of the button and holds even without a picture, which is why the
    // loop below also checks that there is an icon.
    EXPECT_EQ(Find<QPushButton>("pasteButton")->iconSize(), QSize(16, 16));
    EXPECT_EQ(Find<QPushButton>("videoButton")->iconSize(), QSize(32, 32));
    EXPECT_EQ(Find<QPushButton>("audioButton")->iconSize(), QSize(32, 32));
    for (const char* button : {"pasteButton", "videoButton", "audioButton"})
        EXPECT_FALSE(Find<QPushButton>(button)->icon().isNull()) << button;
}

TEST_F(DownloadPanelTest, TheAddressRowStretchesWithTheWindowAndTheStartButtonsStay)
{
    ShowPanel();
    // Positions are relative to the parent and returned by value, so the rectangles taken now stay
    // as they are after the resize.
    const auto geometry = [this](const char* name) { return Find(name)->geometry(); };
    const QRect address = geometry("addressBox");
    const QRect paste = geometry("pasteButton");
    const QRect separator = geometry("separatorLine");
    const QRect video = geometry("videoButton");

    panel->resize(panel->width() + 120, panel->height() + 40);
    // Lets pending layout work finish before the new positions are read.
    QCoreApplication::processEvents();

    // The 120 extra pixels go to the width of the box and the line, and push the paste button to
    // the right by the same amount. The 40 extra pixels of height move none of the four controls.
    EXPECT_EQ(geometry("addressBox"), address.adjusted(0, 0, 120, 0));
    EXPECT_EQ(geometry("pasteButton"), paste.translated(120, 0));
    EXPECT_EQ(geometry("separatorLine"), separator.adjusted(0, 0, 120, 0));
    EXPECT_EQ(geometry("videoButton"), video);
}

TEST_F(DownloadPanelTest, ActivateBringsItsWindowToTheFront)
{
    ShowPanel();
    QWidget other;
    other.show();
    other.activateWindow();
    // ShowPanel has left the panel active, so another window must really have taken over first, or
    // the check below would pass without Activate doing anything.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));

    panel->Activate();

    EXPECT_TRUE(QTest::qWaitForWindowActive(panel.get()));
}

} // namespace
