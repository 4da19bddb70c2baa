#include "MainWindow.h"

#include "Host/AppFramework/CommandViewModel.h"
#include "Host/Platform/Application.h"

#include <QScreen>
#include <QStyle>

namespace Quintrel::VideoDownload::Presentation {

using namespace Windows::Forms;
using namespace Windows::Forms::Ribbons;

MainWindow::MainWindow()
    : AppShellForm(AppFramework::ViewModelAttribute::Of<AppFramework::CommandViewModel>())
    , ribbon(new Ribbon(this))
    , mainTab(new RibbonTab(ribbon))
    , contentPanel(new ContainerControl(this))
{
    commandManager->BeginInit();
    viewModelBindingSource->BeginInit();
    BuildLayout();
    commandManager->EndInit();
    viewModelBindingSource->EndInit();
    mainTab->SetTitle(Platform::Application::ProductName());
}

void MainWindow::BuildLayout()
{
    resize(656, 525);
    SetAutoScaleMode(AutoScaleMode::Font);
    SetAutoScaleDimensions({6, 13});
    SetRibbonHelpButtonAppendStyle(RibbonHelpButtonAppendStyle::TextUnderIcon);
    SetRibbonTopMostButtonAppendStyle(RibbonTopMostButtonAppendStyle::IconOnly);

    ribbon->resize(656, 115);
    ribbon->SetWindowMode(RibbonWindowMode::Normal);
    ribbon->SetQuickAccessToolbarPosition(RibbonQuickAccessToolbarPosition::BelowRibbon);
    ribbon->SetQuickAccessToolbarVisible(false);
    ribbon->SetAllowMinimize(false);
    ribbon->SetTabSpacing(6);
    ribbon->SetText(tr("Ribbon"));
    ribbon->ApplicationButton()->SetText(tr("VideoDownload"));
    ribbon->ApplicationButton()->DropDownControl()->resize(527, 79);
    mainTab->SetKey(QStringLiteral("mainTab"));
    mainTab->SetText(tr("Download"));
    ribbon->Tabs().Add(mainTab);

    contentPanel->SetText(tr("Working area"));
    ShellLayout()->addWidget(contentPanel, DockStyle::Fill);
    ShellLayout()->addWidget(ribbon, DockStyle::Top);
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen()->availableGeometry()));
}

} // namespace Quintrel::VideoDownload::Presentation
