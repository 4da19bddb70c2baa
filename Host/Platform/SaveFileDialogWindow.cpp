#include "SaveFileDialogWindow.h"

#include "PlainMessageBox.h"

#include <QDir>
#include <QFileInfo>

namespace Platform {

SaveFileDialogWindow::SaveFileDialogWindow()
{
    setObjectName(QStringLiteral("saveFileDialog"));
}

void SaveFileDialogWindow::accept()
{
    const QString chosen = selectedFiles().value(0);
    const QFileInfo file(chosen);
    if (!chosen.isEmpty() && !file.exists() && !QFileInfo(file.absolutePath()).isDir()) {
        PlainMessageBox::Exec(QMessageBox::Warning, windowTitle(),
                              tr("The folder \"%1\" does not exist.\nCheck the file name and try again.")
                                  .arg(QDir::toNativeSeparators(file.absolutePath())),
                              QMessageBox::Ok, this);
        return;
    }
    QFileDialog::accept();
}

} // namespace Platform
