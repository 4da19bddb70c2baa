#pragma once

#include "Host/AppFramework/AppShellForm.h"
#include "Host/Forms/ContainerControl.h"
#include "Host/Ribbons/Ribbon.h"

namespace Quintrel::VideoDownload::Presentation {

// The main window: a ribbon with the product's name above the working area.
class MainWindow : public AppFramework::AppShellForm {
    Q_OBJECT
public:
    MainWindow();

private:
    void BuildLayout();

    Windows::Forms::Ribbons::Ribbon* ribbon;
    Windows::Forms::Ribbons::RibbonTab* mainTab;
    Windows::Forms::ContainerControl* contentPanel;
};

} // namespace Quintrel::VideoDownload::Presentation
