// SPDX-License-Identifier: MIT

#include "Host/AppFramework/DialogService.h"

#include "Host/AppFramework/FormViewModel.h"
#include "tests/support/ModalDialogDriver.h"
#include "tests/support/DialogOwnerProbe.h"
#include "tests/support/WindowLeakCheck.h"

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

using Quintrel::AppFramework::DialogService;
using Quintrel::AppFramework::FormViewModel;

// Drives the folder browser of DialogService through the real modal QFileDialog and checks the
// folder it opens in, the window that owns it, the answer of ShowDialog and the path left in
// SelectedPath. ShowDialog does not return while the dialog is open, so a ModalDialogDriver is set
// up before each call and answers from inside the dialog's event loop. The fixture supplies a
// temporary folder tree and a shown window attached to a view model. The parameterised cases run
// one flow with different answers; the two single tests cover a disposed browser and a view model
// without a window.
class FolderBrowserTest : public WindowLeakCheck {
protected:
    void SetUp() override
    {
        WindowLeakCheck::SetUp();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without
        // its folders.
        ASSERT_TRUE(root.isValid());
        ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("start")));
        ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("other folder")));
        viewModel.AttachWindow(&window);
        window.show();
    }

    QString Folder(const char* name) const { return QDir(root.path()).filePath(QString::fromLatin1(name)); }

    QTemporaryDir root;
    QWidget window;
    // Declared after the window, so it is destroyed first and never outlives the window attached
    // to it.
    FormViewModel viewModel;
};

struct Answer {
    const char* name;
    // Acts on the open dialog; gets the folder to type when it types one.
    std::function<void(QFileDialog*, const QString& typed)> act;
    std::optional<bool> expected;
    // True when the typed folder must end up in SelectedPath, false when the start folder must
    // stay there.
    bool choosesTyped;
};

void Accept(QFileDialog* dialog)
{
    // Queued, so the dialog closes only after the driver's callback has returned; called by name
    // because QFileDialog::accept is protected.
    QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
}

class FolderBrowserAnswer : public FolderBrowserTest, public ::testing::WithParamInterface<Answer> {};

TEST_P(FolderBrowserAnswer, ComesFromTheRealDialog)
{
    const QString start = Folder("start");
    const QString typed = Folder("other folder");
    auto browser = DialogService::CreateFolderBrowser(&viewModel);
    browser->SetSelectedPath(start);
    ModalDialogDriver answer([this, &start, &typed](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(OwnerWindowOf(dialog), &window);
        EXPECT_EQ(dialog->fileMode(), QFileDialog::Directory);
        EXPECT_EQ(QDir(dialog->directory()), QDir(start)) << "the dialog does not open in the selected folder";
        GetParam().act(dialog, typed);
    });

    EXPECT_EQ(browser->ShowDialog(&viewModel), GetParam().expected);

    // Cancel and WindowClosed expect false and an unchanged path, which a ShowDialog that opened
    // nothing could also give; this rules that out.
    EXPECT_TRUE(answer.Found());
    const QString expectedPath = GetParam().choosesTyped ? typed : start;
    EXPECT_EQ(QDir::cleanPath(browser->SelectedPath()), QDir::cleanPath(expectedPath));
    browser->Dispose();
}

INSTANTIATE_TEST_SUITE_P(
    FolderBrowser, FolderBrowserAnswer,
    ::testing::Values(Answer{"AcceptTyped",
                             [](QFileDialog* dialog, const QString& typed) {
                                 auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                                 ASSERT_NE(edit, nullptr);
                                 edit->setText(typed);
                                 Accept(dialog);
                             },
                             true, true},
                      Answer{"AcceptUnchanged", [](QFileDialog* dialog, const QString&) { Accept(dialog); }, true,
                             false},
                      Answer{"Cancel",
                             [](QFileDialog* dialog, const QString& typed) {
                                 // Typing before rejecting shows that a cancelled dialog leaves
                                 // SelectedPath at the start folder even when another one was
                                 // entered.
                                 dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(typed);
                                 QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
                             },
                             false, false},
                      Answer{"WindowClosed",
                             [](QFileDialog* dialog, const QString&) {
                                 QMetaObject::invokeMethod(dialog, &QWidget::close, Qt::QueuedConnection);
                             },
                             false, false}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST_F(FolderBrowserTest, ADisposedBrowserShowsNothingAndGivesNoAnswer)
{
    auto browser = DialogService::CreateFolderBrowser(&viewModel);
    browser->Dispose();
    // Should a dialog appear after all, it is rejected at once, so the test fails instead of
    // waiting for an answer.
    ModalDialogDriver unexpected(
        [](QWidget* modal) { QMetaObject::invokeMethod(modal, "reject", Qt::QueuedConnection); });

    EXPECT_EQ(browser->ShowDialog(&viewModel), std::nullopt);
    EXPECT_FALSE(unexpected.Found());
}

TEST_F(FolderBrowserTest, WithoutAViewModelWindowTheActiveWindowOwnsTheDialog)
{
    // Neither the detached view model nor the null argument names a window, so the expected owner
    // must already be active.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    FormViewModel detached;
    auto browser = DialogService::CreateFolderBrowser(&detached);
    ModalDialogDriver check([this](QWidget* modal) {
        EXPECT_EQ(OwnerWindowOf(modal), &window);
        QMetaObject::invokeMethod(modal, "reject", Qt::QueuedConnection);
    });

    EXPECT_EQ(browser->ShowDialog(nullptr), false);
    EXPECT_TRUE(check.Found());
}

} // namespace
