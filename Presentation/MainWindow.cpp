// SPDX-License-Identifier: MIT

#include "MainWindow.h"

#include "DownloadPanel.h"
#include "DownloadTask.h"
#include "MainViewModel.h"
#include "Properties/Resources.h"
#include "DownloadManager.h"
#include "StreamSourceMenu.h"
#include "ToolUpdates.h"
#include "ToolsMenu.h"
#include "VideoDownloader.h"
#include "YtDlpInstallation.h"

#include "Host/AppFramework/MessageService.h"
#include "Host/AppFramework/SingleInstance.h"
#include "Host/Forms/ContainerControl.h"
#include "Host/Forms/DockLayout.h"
#include "Host/Forms/ExceptionGuard.h"
#include "Host/Framework/TerminationSignals.h"
#include "Host/Platform/Application.h"
#include "Host/Ribbons/Ribbon.h"

#include <QAction>
#include <QCoreApplication>
#include <QEventLoop>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace Quintrel::VideoDownload::Presentation {

using namespace Windows::Forms;
using namespace Windows::Forms::Ribbons;

namespace {

// Long enough for cancelled transfers to report back and remove their files, short enough that a
// stuck one does not keep the user waiting for the window to go.
constexpr int StopTimeoutMilliseconds = 10'000;
// The working area's least height, in which at least the address box and its step stand.
constexpr int LeastContentHeight = 150;

} // namespace

MainWindow::MainWindow()
    : AppShellForm(AppFramework::ViewModelAttribute::Of<MainViewModel>())
    , ribbon(new Ribbon(this))
    , mainTab(new RibbonTab(ribbon))
    , contentPanel(new ContainerControl(this))
    , contentScroller(new QScrollArea(contentPanel))
    , downloadPanel(new DownloadPanel(contentScroller))
{
    commandManager->BeginInit();
    viewModelBindingSource->BeginInit();
    viewModelBindingSource->SetDataSourceType<MainViewModel>();
    BuildLayout();
    commandManager->EndInit();
    viewModelBindingSource->EndInit();
    mainTab->SetTitle(Platform::Application::ProductName());
    mainTab->SetLogo(Properties::Resources::logo());
    // In the background after the start; it does nothing unless the user chose to keep the tools current.
    (new ToolUpdates(this))->Schedule();
}

MainViewModel* MainWindow::ViewModel() const
{
    return qobject_cast<MainViewModel*>(AppShellForm::ViewModel());
}

void MainWindow::SetViewModel(MainViewModel* mainViewModel)
{
    AppShellForm::SetViewModel(mainViewModel);
}

void MainWindow::BringToFront()
{
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
}

void MainWindow::TakeStartRequest(const QStringList& request)
{
    if (!request.isEmpty())
        downloadPanel->ShowAddress(request.constFirst());
    BringToFront();
}

void MainWindow::AcceptStartRequests(const AppFramework::SingleInstance& instance)
{
    connect(&instance, &AppFramework::SingleInstance::SecondStart, this, &MainWindow::TakeStartRequest);
}

void MainWindow::EndOn(const Framework::TerminationSignals& termination)
{
    connect(&termination, &Framework::TerminationSignals::Received, this, &MainWindow::EndWithoutAsking);
}

// Nobody is there to answer a question: the session is ending, or the terminal is gone. A second
// signal while the downloads stop adds nothing.
void MainWindow::EndWithoutAsking()
{
    if (ending)
        return;
    ending = true;
    StopRunningDownloads();
    // Ends every event loop, those of open dialogs too; quit() would ask the window first.
    QCoreApplication::exit(0);
}

void MainWindow::OnFormClosing(FormClosingEventArgs& e)
{
    const auto running = VideoDownloader::ActiveTasks().size();
    if (running > 0
        && !AppFramework::MessageService::Confirm(
            tr("Downloads still running: %n.\nClosing cancels them and deletes their unfinished files. Close anyway?",
               nullptr, static_cast<int>(running)),
            this))
        e.Cancel = true;
    AppShellForm::OnFormClosing(e);
    if (running > 0 && !e.Cancel)
        StopRunningDownloads();
}

void MainWindow::OnShown()
{
    AppShellForm::OnShown();
    // Taken once the first showing has scaled the layout to the font; narrower, controls would
    // be cut off or vanish past the window's edge. Lower than the panel, the working area scrolls:
    // a small screen at a large scale has no room for all of it.
    const QSize panel = downloadPanel->minimumSizeHint();
    setMinimumSize(panel.width() + contentScroller->verticalScrollBar()->sizeHint().width(),
                   ribbon->height() + std::min(panel.height(), LeastContentHeight));
}

void MainWindow::BuildLayout()
{
    setObjectName(QStringLiteral("mainWindow"));
    resize(656, 525);
    SetStartPosition(FormStartPosition::CenterScreen);
    SetAutoScaleMode(AutoScaleMode::Font);
    SetAutoScaleDimensions({6, 13});
    SetRibbonHelpButtonAppendStyle(RibbonHelpButtonAppendStyle::TextUnderIcon);
    SetRibbonTopMostButtonAppendStyle(RibbonTopMostButtonAppendStyle::IconOnly);
    BuildRibbon();
    BuildContent();
    ShellLayout()->addWidget(contentPanel, DockStyle::Fill);
    ShellLayout()->addWidget(ribbon, DockStyle::Top);
    // The panel's own name gives the version in short; the title gives it as the help does.
    setWindowTitle(Platform::Application::NameAndVersion());
    BuildShortcuts();
}

void MainWindow::BuildShortcuts()
{
    auto* help = new QAction(tr("Help"), this);
    help->setObjectName(QStringLiteral("helpAction"));
    help->setShortcut(QKeySequence::HelpContents);
    connect(help, &QAction::triggered, this, ExceptionGuard::Guarded([this] { ShowHelp(); }));
    addAction(help);

    // From any window of the program, and through the same question as closing the main window:
    // a quit asks this window first.
    auto* quit = new QAction(tr("Quit"), this);
    quit->setObjectName(QStringLiteral("quitAction"));
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    quit->setShortcutContext(Qt::ApplicationShortcut);
    connect(quit, &QAction::triggered, this, [] { QCoreApplication::quit(); });
    addAction(quit);
}

void MainWindow::BuildRibbon()
{
    ribbon->setObjectName(QStringLiteral("ribbon"));
    ribbon->setGeometry(0, 0, 656, 115);
    ribbon->SetWindowMode(RibbonWindowMode::Normal);
    ribbon->SetQuickAccessToolbarPosition(RibbonQuickAccessToolbarPosition::BelowRibbon);
    ribbon->SetQuickAccessToolbarVisible(false);
    ribbon->SetAllowMinimize(false);
    ribbon->SetTabSpacing(6);
    ribbon->setAccessibleName(tr("Ribbon"));

    RibbonApplicationButton* applicationButton = ribbon->ApplicationButton();
    applicationButton->setObjectName(QStringLiteral("applicationButton"));
    applicationButton->setText(tr("Menu"));
    applicationButton->setAccessibleName(tr("Menu"));
    applicationButton->DropDownControl()->resize(527, 0);
    applicationButton->FillDropDownOnFirstOpen([](QWidget* dropDown) {
        auto* dropDownLayout = new QVBoxLayout(dropDown);
        dropDownLayout->setContentsMargins(0, 0, 0, 0);
        dropDownLayout->addWidget(new StreamSourceMenu(dropDown));
        dropDownLayout->addWidget(new ToolsMenu(dropDown));
    });
    // Looked for once the window is up, so that the answer is there when the first download asks.
    QTimer::singleShot(0, this, [] { YtDlpInstallation::Lookup(); });

    mainTab->setObjectName(QStringLiteral("mainTab"));
    mainTab->SetText(tr("Download"));
    ribbon->Tabs().Add(mainTab);
}

void MainWindow::BuildContent()
{
    contentPanel->setObjectName(QStringLiteral("contentPanel"));
    contentPanel->setGeometry(0, 115, 656, 410);
    contentPanel->setAccessibleName(tr("Working area"));
    contentScroller->setObjectName(QStringLiteral("contentScroller"));
    contentScroller->setFrameShape(QFrame::NoFrame);
    contentScroller->setWidgetResizable(true);
    // The focus goes to the panel's controls, as it would without the scroller.
    contentScroller->setFocusPolicy(Qt::NoFocus);
    contentScroller->setWidget(downloadPanel);
    // Moving the panel into the scroller took the window's focus from where the panel put it.
    if (auto* start = downloadPanel->findChild<QWidget*>(QStringLiteral("addressBox")))
        start->setFocus();
    contentPanel->Layout()->addWidget(contentScroller, DockStyle::Fill);

    // Applied over what the panel chose for itself when it was built.
    downloadPanel->setGeometry(0, 0, 656, 410);
    QPalette colors = downloadPanel->palette();
    colors.setColor(QPalette::Window, QColor(192, 211, 211));
    downloadPanel->setPalette(colors);
    QFont font{QString(DownloadPanel::UserInterfaceFamily)};
    font.setPointSizeF(8.25);
    downloadPanel->setFont(font);
}

void MainWindow::StopRunningDownloads()
{
    DownloadManager& running = VideoDownloader::ActiveTasks();
    // A copy: a cancelled transfer may report back at once and leave the list while it is walked.
    const DownloadManager::Tasks cancelled = running.All();
    for (const auto& task : cancelled)
        task->Cancel();

    if (running.empty())
        return;
    QEventLoop loop;
    connect(&running, &DownloadManager::Emptied, &loop, &QEventLoop::quit);
    QTimer::singleShot(StopTimeoutMilliseconds, &loop, &QEventLoop::quit);
    // The window is on its way out: nothing the user does now should start anything in it.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace Quintrel::VideoDownload::Presentation
