// SPDX-License-Identifier: MIT

#include "Host/AppFramework/DialogService.h"
#include "Host/AppFramework/FolderBrowser.h"
#include "Host/AppFramework/FormViewModel.h"
#include "Host/AppFramework/MessageService.h"
#include "Host/Forms/MessageDisplay.h"
#include "Host/Platform/MessageBox.h"
#include "Host/Platform/SaveFileDialog.h"
#include "Host/Widgets/WaitDialog.h"

#include "tests/support/DialogOwnerProbe.h"
#include "tests/support/ModalDialogDriver.h"
#include "tests/support/WindowLeakCheck.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>

namespace {

using namespace Quintrel;

// One kind of modal dialog: how the program opens it in front of an owner, and how the user
// answers it. The outcome is what the program got back.
struct OwnedDialog {
    // Used as the end of the test's name, so it has to be unique and free of spaces and
    // punctuation.
    const char* name;
    // Blocks while the dialog is open, and returns whether the program got the answer that the
    // user gave.
    std::function<bool(QWidget* owner)> open;
    // Runs inside the dialog's own event loop while open() is still waiting, so it sets the answer
    // going and returns.
    std::function<void(QWidget* dialog)> answer;
};

// The click is queued, so the box closes only after the code that called this has returned.
// ASSERT_NE leaves just this function, and it needs one that returns void.
void Press(QWidget* dialog, QMessageBox::StandardButton which)
{
    auto* box = qobject_cast<QMessageBox*>(dialog);
    ASSERT_NE(box, nullptr);
    QMetaObject::invokeMethod(box->button(which), &QAbstractButton::click, Qt::QueuedConnection);
}

// The line edit is found by the object name it has in Qt's own file dialog, so this works on that
// dialog and not on a native one. accept() is protected in QFileDialog and is therefore called by
// name.
void SaveAsTyped(QWidget* dialog)
{
    auto* fileDialog = qobject_cast<QFileDialog*>(dialog);
    ASSERT_NE(fileDialog, nullptr);
    fileDialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("song.mp3"));
    QMetaObject::invokeMethod(fileDialog, "accept", Qt::QueuedConnection);
}

// The wait's work ends once the user has seen the display outlive its owner.
std::shared_ptr<std::atomic<bool>> waitReleased = std::make_shared<std::atomic<bool>>(false);

// WithParamInterface adds the parameter alone; TestWithParam would bring in a second
// ::testing::Test beside the fixture's.
class DialogOwnerGone : public WindowLeakCheck, public ::testing::WithParamInterface<OwnedDialog> {};

// A progress window that its task dismisses while a question stands in front of it: the question
// stays until the user answers it, and the program gets the user's answer.
TEST_P(DialogOwnerGone, TheDialogStaysUntilTheUserAnswers)
{
    // On the heap, because it is deleted halfway through the test while the dialog is still open.
    auto* owner = new QWidget;
    owner->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(owner));
    bool ownedByIt = false;
    bool openAfterOwnerWent = false;
    // Has to be in place before open() is called: that call does not return until the dialog is
    // answered, and the answer comes from here.
    ModalDialogDriver act([&](QWidget* dialog) {
        // Compared before the deletion, while the owner's address still belongs to a living
        // window.
        ownedByIt = OwnerWindowOf(dialog) == owner;
        // A dialog that was still a Qt child of the owner would be destroyed along with it.
        delete owner;
        // Posted after the deletion, so it comes after whatever the deletion set going.
        QMetaObject::invokeMethod(
            dialog,
            [&, dialog] {
                // Read before the answer is given, since the answer closes the dialog.
                openAfterOwnerWent = dialog->isVisible();
                GetParam().answer(dialog);
            },
            Qt::QueuedConnection);
    });

    EXPECT_TRUE(GetParam().open(owner));

    EXPECT_TRUE(act.Found());
    EXPECT_TRUE(ownedByIt);
    EXPECT_TRUE(openAfterOwnerWent);
}

// Created when a case first asks for it and kept until the process ends, so the file dialogs share
// one folder and the other cases make none.
QTemporaryDir& Folder()
{
    static QTemporaryDir folder;
    return folder;
}

INSTANTIATE_TEST_SUITE_P(
    Owners, DialogOwnerGone,
    ::testing::Values(
        OwnedDialog{"MessageBox",
                    [](QWidget* owner) {
                        Platform::MessageBox::Show(QStringLiteral("Download failed."), QStringLiteral("VideoDownload"),
                                                   Platform::MessageBoxButtons::OK, Platform::MessageBoxIcon::Error,
                                                   owner);
                        // The box has a single button, so there is no answer to compare; returning
                        // at all is the outcome.
                        return true;
                    },
                    [](QWidget* dialog) { Press(dialog, QMessageBox::Ok); }},
        OwnedDialog{"MessageDisplay",
                    [](QWidget* owner) {
                        Windows::Forms::MessageDisplay::ShowMessage(QStringLiteral("Not a video page."), std::nullopt,
                                                                    owner);
                        return true;
                    },
                    [](QWidget* dialog) { Press(dialog, QMessageBox::Ok); }},
        OwnedDialog{"Confirm",
                    [](QWidget* owner) {
                        return AppFramework::MessageService::Confirm(QStringLiteral("Close anyway?"), owner);
                    },
                    [](QWidget* dialog) { Press(dialog, QMessageBox::Yes); }},
        OwnedDialog{"Wait",
                    [](QWidget* owner) {
                        // The flag is shared between runs, so it is lowered first; one left raised
                        // would end the wait at once. The work holds its own shared pointer and
                        // can read the flag for as long as it runs. Raising the flag is this
                        // case's answer, as there is no button to press.
                        waitReleased->store(false);
                        const auto released = waitReleased;
                        return Windows::Forms::Widgets::WaitDialog::Run(
                            [released] {
                                // Looks at the flag every 5 milliseconds and ends soon after it is
                                // raised. The true that follows is what Run is expected to hand
                                // back.
                                while (!released->load())
                                    QThread::msleep(5);
                                return true;
                            },
                            QStringLiteral("Looking up the video…"), true, owner);
                    },
                    [](QWidget*) { waitReleased->store(true); }},
        OwnedDialog{"SaveFileDialog",
                    [](QWidget* owner) {
                        Platform::SaveFileDialog dialog;
                        dialog.SetInitialDirectory(Folder().path());
                        return dialog.ShowDialog(owner);
                    },
                    SaveAsTyped},
        OwnedDialog{"FolderBrowser",
                    [](QWidget* owner) {
                        // The browser is given a view model instead of a window, so the owner has
                        // to be attached to that model before the dialog is shown.
                        AppFramework::FormViewModel viewModel;
                        viewModel.AttachWindow(owner);
                        auto browser = AppFramework::DialogService::CreateFolderBrowser(&viewModel);
                        browser->SetSelectedPath(Folder().path());
                        // The result has three states; only an explicit true counts, so neither
                        // false nor an empty result passes as an accepted folder.
                        return browser->ShowDialog(&viewModel) == std::optional<bool>(true);
                    },
                    [](QWidget* dialog) { QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection); }}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

} // namespace
