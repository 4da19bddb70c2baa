// SPDX-License-Identifier: MIT

#include "Host/AppFramework/AppShellForm.h"
#include "Host/AppFramework/CommandViewModel.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace Quintrel::AppFramework;
using Quintrel::Windows::Forms::BindingSource;
using Quintrel::Windows::Forms::DockStyle;
using Quintrel::Windows::Forms::FormClosingEventArgs;

// Checks how a window built on AppShellForm creates, owns and replaces its view model, docks its
// children and lets the view model close it. Shell names the view model type to its base class and
// gives the binding source the same type, and each test builds a fresh Shell. The second view
// model shares only the FormViewModel base, so it can take the first one's place in the window but
// not in the binding source.
class ShellViewModel : public CommandViewModel {
    Q_OBJECT
};

class OtherViewModel : public FormViewModel {
    Q_OBJECT
};

// A main window as applications write them: it declares its view model and retypes the binding source.
class Shell : public AppShellForm {
public:
    Shell()
        : AppShellForm(ViewModelAttribute::Of<ShellViewModel>())
    {
        viewModelBindingSource->BeginInit();
        viewModelBindingSource->SetDataSourceType<ShellViewModel>();
        viewModelBindingSource->EndInit();
        top = new QLabel(QStringLiteral("top"), this);
        top->resize(100, 115);
        fill = new QLabel(QStringLiteral("fill"), this);
        // Added fill first, as designers do: the top edge is taken first anyway.
        ShellLayout()->addWidget(fill, DockStyle::Fill);
        ShellLayout()->addWidget(top, DockStyle::Top);
        resize(656, 525);
    }

    BindingSource* Binding() const { return viewModelBindingSource; }

    QLabel* top;
    QLabel* fill;
    bool refuseClose = false;

protected:
    void OnFormClosing(FormClosingEventArgs& e) override
    {
        // Set before the base handler runs, so the base already sees the refusal.
        e.Cancel = refuseClose;
        AppShellForm::OnFormClosing(e);
    }
};

TEST(ViewModelForm, CreatesAndAttachesTheDeclaredViewModel)
{
    Shell shell;
    auto* viewModel = qobject_cast<ShellViewModel*>(shell.ViewModel());
    ASSERT_NE(viewModel, nullptr);
    EXPECT_EQ(viewModel->Window(), &shell);
    EXPECT_EQ(shell.Binding()->DataSource(), viewModel);

    // A QPointer turns null when its object is deleted, so it can show the deletion without
    // touching freed memory.
    QPointer<FormViewModel> replaced = viewModel;
    auto* other = new OtherViewModel;
    shell.SetViewModel(other);
    EXPECT_TRUE(replaced.isNull()) << "the window deletes the view model it owned";
    EXPECT_EQ(shell.ViewModel(), other);
    EXPECT_EQ(other->Window(), &shell);
    EXPECT_EQ(shell.Binding()->DataSource(), nullptr)
        << "a binding source typed to ShellViewModel refuses another type";
}

TEST(ViewModelForm, ChildrenDockInReverseOrderOfAdding)
{
    Shell shell;
    shell.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shell));
    EXPECT_EQ(shell.top->geometry(), QRect(0, 0, shell.width(), 115));
    // The fill label gets what the top label leaves: at the constructor's height of 525 it starts
    // at 115 and is 410 high.
    EXPECT_EQ(shell.fill->geometry(), QRect(0, 115, shell.width(), shell.height() - 115));
    shell.close();
}

TEST(ViewModelForm, ViewModelCloseGoesThroughTheClosingStep)
{
    Shell shell;
    shell.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shell));
    int closingEvents = 0;
    QObject::connect(&shell, &Quintrel::Windows::Forms::FormBase::FormClosing,
                     [&](FormClosingEventArgs&) { ++closingEvents; });

    shell.refuseClose = true;
    shell.ViewModel()->Close();
    EXPECT_TRUE(shell.isVisible());
    shell.refuseClose = false;
    shell.ViewModel()->Close();
    EXPECT_FALSE(shell.isVisible());
    // The refused close and the accepted one each raise FormClosing once, so a close that skipped
    // the step would leave the count short.
    EXPECT_EQ(closingEvents, 2);
}

} // namespace

#include "ViewModelFormTest.moc"
