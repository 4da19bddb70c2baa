#pragma once

#include <QFileDialog>

namespace Platform {

// Qt's own save dialog, refusing as the old one did a name whose folder does not exist (a title
// such as "AC/DC - Live" typed as a name): it says so and stays open for another name.
class SaveFileDialogWindow : public QFileDialog {
    Q_OBJECT
public:
    SaveFileDialogWindow();

    void accept() override;
};

} // namespace Platform
