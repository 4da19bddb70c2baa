// SPDX-License-Identifier: MIT

#include "Host/Widgets/TaskProgressWindow.h"

#include "RecordingTask.h"
#include "tests/support/WindowLeakCheck.h"

#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <ostream>
#include <utility>

namespace {

using Quintrel::Windows::Forms::AutoScaleMode;
using Quintrel::Windows::Forms::Widgets::TaskProgressWindow;

// Like a download window: two buttons of its own in the bottom row, shown on completion.
class TwoButtonWindow : public TaskProgressWindow {
public:
    TwoButtonWindow()
    {
        SetAutoScaleMode(AutoScaleMode::Font);
        // Positions below are in units of a 6 by 13 design font. The buttons span x 242 to 317 and
        // 332 to 407, so they leave a gap of 15 between them.
        SetAutoScaleDimensions({6, 13});
        for (const int x : {242, 332}) {
            auto* button = new QPushButton(QStringLiteral("Own"), ButtonArea());
            button->setGeometry(x, 176, 75, 25);
            // An explicit hide keeps the button hidden when the window is shown; without it Qt
            // would show the button together with its parent.
            button->hide();
            own.push_back(button);
        }
    }

    // What the window looked like at the moment OnCompleted ran, kept because a later look could
    // not tell whether the state was set before or after that call.
    struct Seen {
        int progress;
        bool cancelVisible;
        bool closeVisible;
        QString header;
    };
    // Gets one entry per OnCompleted call, so its size also counts the calls.
    std::vector<Seen> completions;
    std::vector<QPushButton*> own;

protected:
    void OnCompleted() override
    {
        // The base step runs first and the snapshot follows. The own buttons are shown last, as a
        // real subclass would do on completion.
        TaskProgressWindow::OnCompleted();
        completions.push_back({Find<QProgressBar>("progress")->value(), Find<QPushButton>("cancelButton")->isVisible(),
                               Find<QPushButton>("closeButton")->isVisible(), Header()});
        for (QPushButton* button : own)
            button->show();
    }

public:
    // Searches the whole tree of children by object name and type, and gives null when nothing
    // matches.
    template <typename T>
    T* Find(const char* name) const
    {
        return findChild<T*>(QString::fromLatin1(name));
    }
};

class TaskProgressWindowTest : public WindowLeakCheck {
protected:
    // Shows the owner, attaches a new window to a new task and waits until the window is exposed.
    // The wait matters because isVisible() and windowHandle() tell nothing useful before the
    // window is really on screen.
    void Open(bool dismissOnCancel = false)
    {
        owner.show();
        task = std::make_shared<RecordingTask>(dismissOnCancel);
        window = new TwoButtonWindow;
        task->AttachWindow(window, &owner);
        window->SetHeader(QStringLiteral("Downloading"));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }

    void TearDown() override
    {
        // The pointer is null if the test has already closed the window and its deletion was
        // processed; otherwise the window is dismissed here, before the base class's step.
        if (window)
            window->Dismiss();
        WindowLeakCheck::TearDown();
    }

    // Delivers the pending deleteLater() calls now. Without this a closed window would still exist
    // when the test looks at its pointer.
    static void ProcessDeletions() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    QWidget owner;
    std::shared_ptr<RecordingTask> task;
    // Turns null by itself when the window is deleted, which is how the tests see that it is gone.
    QPointer<TwoButtonWindow> window;
};

TEST_F(TaskProgressWindowTest, TheCancelButtonCancelsTheTaskOnce)
{
    Open();
    auto* cancel = window->Find<QPushButton>("cancelButton");
    ASSERT_NE(cancel, nullptr);

    QTest::mouseClick(cancel, Qt::LeftButton);
    QTest::mouseClick(cancel, Qt::LeftButton);
    // A third way to ask for the cancel, after two clicks on the button; the count must still be
    // 1.
    window->close();

    EXPECT_EQ(task->cancels, 1);
}

// The parameter is passed through Open to the task's constructor, so closing is tried both with a
// task that dismisses its window on cancel and with one that leaves it alone.
class ClosingRunningTask : public TaskProgressWindowTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ClosingRunningTask, CancelsTheTaskAndFreesIt)
{
    Open(GetParam());
    const std::weak_ptr<RecordingTask> held = task;
    // Gives up the test's own share, so that whatever still holds the task after the close would
    // show up as a weak pointer that has not expired.
    task.reset();

    window->close();
    ProcessDeletions();

    EXPECT_TRUE(window.isNull());
    ASSERT_TRUE(held.expired());
}

TEST_P(ClosingRunningTask, CancelsExactlyOnce)
{
    // Here the test keeps its share of the task, because the counter is read after the window has
    // gone.
    Open(GetParam());
    window->close();
    ProcessDeletions();

    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(task->cancels, 1);
    EXPECT_TRUE(task->IsCancelled());
}

INSTANTIATE_TEST_SUITE_P(TaskProgressWindow, ClosingRunningTask, ::testing::Values(false, true),
                         [](const auto& paramInfo) {
                             return paramInfo.param ? "TaskDismissesOnCancel" : "TaskStaysOnCancel";
                         });

TEST_F(TaskProgressWindowTest, CompleteShowsTheCompletedStateThenCallsOnCompleted)
{
    Open();
    // Starts from a value other than 100, so that the 100 seen later must come from the
    // completion.
    task->ReportProgress(37);

    window->Complete();
    // The repeated call must have no effect: completions would otherwise hold two entries.
    window->Complete();

    ASSERT_EQ(window->completions.size(), 1u) << "OnCompleted must run once";
    const auto& seen = window->completions.front();
    EXPECT_EQ(seen.progress, 100);
    EXPECT_FALSE(seen.cancelVisible);
    EXPECT_TRUE(seen.closeVisible);
    EXPECT_NE(seen.header, QStringLiteral("Downloading"));
    EXPECT_TRUE(window->IsCompleted());
}

TEST_F(TaskProgressWindowTest, ClosingACompletedTaskJustClosesIt)
{
    Open();
    window->Complete();

    QTest::mouseClick(window->Find<QPushButton>("closeButton"), Qt::LeftButton);
    ProcessDeletions();

    EXPECT_TRUE(window.isNull());
    // Closing a running task's window counts as a cancel; after Complete the same close must leave
    // the counter at 0.
    EXPECT_EQ(task->cancels, 0);
}

TEST_F(TaskProgressWindowTest, TheSubclassButtonsFitTheBottomRowWithoutCoveringAnything)
{
    Open();
    window->Complete();

    const QRect inside = window->rect();
    std::vector<QWidget*> visible;
    // Direct children only: their geometries share one coordinate system, so they can be compared
    // with each other.
    for (QWidget* child : window->ButtonArea()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Hidden children take no room on screen and may share their place with a visible one, so
        // they are left out.
        if (child->isVisible())
            visible.push_back(child);
    }
    ASSERT_EQ(visible.size(), 6u) << "header, progress, detail, Close and the two own buttons";
    for (QWidget* child : visible) {
        EXPECT_TRUE(inside.contains(child->geometry())) << child->objectName().toStdString() << " sticks out";
        for (QWidget* other : visible) {
            if (other == child)
                continue;
            EXPECT_FALSE(child->geometry().intersects(other->geometry()))
                << child->objectName().toStdString() << " covers " << other->objectName().toStdString();
        }
    }
    for (QPushButton* button : window->own)
        EXPECT_GT(button->y(), window->Find<QLabel>("detail")->geometry().bottom())
            << "own buttons below the detail line";
}

struct CaptionCase {
    const char* name;
    QString caption;
    bool modified;
};

// GoogleTest finds this overload by argument type and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const CaptionCase& given, std::ostream* out)
{
    *out << given.name;
}

class TaskWindowCaption : public TaskProgressWindowTest, public ::testing::WithParamInterface<CaptionCase> {};

// What the title bar shows is the caption as written: Qt would leave out a "[*]", the place of
// its modified mark.
TEST_P(TaskWindowCaption, TheTitleBarShowsTheCaptionAsWritten)
{
    const CaptionCase& given = GetParam();
    Open();
    window->setWindowModified(given.modified);

    window->SetCaption(given.caption);

    // The native window's title is read, not windowTitle(): the latter returns the text as it was
    // set, while the former is what is left after Qt has handled the marks.
    EXPECT_EQ(window->windowHandle()->title(), given.caption);
}

// A single mark would be dropped, or replaced in a modified window. A doubled mark is Qt's own way
// of writing one literal mark, so TwoMarks checks that a caption which already has a pair still
// keeps both.
INSTANTIATE_TEST_SUITE_P(
    Captions, TaskWindowCaption,
    ::testing::Values(CaptionCase{"Plain", QStringLiteral("Download: Vol. 2"), false},
                      CaptionCase{"ModifiedMark", QStringLiteral("Download: Best of [*] 1999"), false},
                      CaptionCase{"ModifiedMarkOfAModifiedWindow", QStringLiteral("Download: Best of [*] 1999"), true},
                      CaptionCase{"TwoMarks", QStringLiteral("Download: [*][*] and [*]"), false}),
    [](const ::testing::TestParamInfo<CaptionCase>& paramInfo) { return std::string(paramInfo.param.name); });

// Header and detail can name what the task works on: markup in them is shown as written.
TEST_F(TaskProgressWindowTest, HeaderAndDetailAreShownAsPlainText)
{
    Open();
    // Read as rich text this would show a bold "Live & Loud", without the tag and the entity.
    const QString header = QStringLiteral("<b>Live &amp; Loud");
    const QString detail = QStringLiteral("<i>1.5 MB</i> of <a href=\"x\">3 MB</a>");

    window->SetHeader(header);
    window->SetDetail(detail);

    for (const auto& [name, text] : {std::pair{"header", header}, std::pair{"detail", detail}}) {
        SCOPED_TRACE(name);
        const auto* label = window->Find<QLabel>(name);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), text);
        // The text alone proves little, since text() returns the string as set in any format. A
        // label left to detect the format itself would take these strings for rich text.
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
    }
}

} // namespace
