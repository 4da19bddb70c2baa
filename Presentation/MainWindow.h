// SPDX-License-Identifier: MIT

#pragma once

#include "Host/AppFramework/AppShellForm.h"

#include <QStringList>

namespace Quintrel::AppFramework {
class SingleInstance;
} // namespace Quintrel::AppFramework

namespace Quintrel::Framework {
class TerminationSignals;
} // namespace Quintrel::Framework

namespace Quintrel::Windows::Forms {
class ContainerControl;
namespace Ribbons {
class Ribbon;
class RibbonTab;
} // namespace Ribbons
} // namespace Quintrel::Windows::Forms

class QScrollArea;

namespace Quintrel::VideoDownload::Presentation {

class DownloadPanel;
class MainViewModel;

// The main window: a ribbon with the product's name and logo above the download panel. Closing it
// while downloads run asks first; when the user agrees, the downloads are cancelled and their
// unfinished files removed before the window goes.
class MainWindow : public AppFramework::AppShellForm {
    Q_OBJECT
public:
    MainWindow();

    // Null while the window holds a view model of another type.
    MainViewModel* ViewModel() const;
    void SetViewModel(MainViewModel* mainViewModel);

    // Shows the window in front of the others, also from minimised: where a second start of the
    // program leads the user.
    void BringToFront();
    // What a start of the program was given (an address, or nothing): the address goes into the
    // address box, and the window comes to the front.
    void TakeStartRequest(const QStringList& request);
    // Takes the requests of later starts that the instance hands over.
    void AcceptStartRequests(const AppFramework::SingleInstance& instance);
    // SIGTERM, SIGINT and SIGHUP (a logout, Ctrl+C, a closed terminal) end the program as closing
    // the window does once the user has agreed: the downloads are cancelled and their unfinished
    // files removed. Signals that came before are handled once the event loop runs.
    void EndOn(const Framework::TerminationSignals& termination);

protected:
    void OnFormClosing(Windows::Forms::FormClosingEventArgs& e) override;
    void OnShown() override;

private:
    void BuildLayout();
    void BuildRibbon();
    void BuildContent();
    void BuildShortcuts();
    // Cancels every running download and lets their completions clean up, for a bounded time.
    static void StopRunningDownloads();
    void EndWithoutAsking();

    Windows::Forms::Ribbons::Ribbon* ribbon;
    Windows::Forms::Ribbons::RibbonTab* mainTab;
    Windows::Forms::ContainerControl* contentPanel;
    QScrollArea* contentScroller;
    DownloadPanel* downloadPanel;
    bool ending = false;
};

} // namespace Quintrel::VideoDownload::Presentation
