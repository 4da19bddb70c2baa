#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QFileDialog;
class QWidget;

namespace Quintrel::VideoDownload::Testing {

// Acts on the save dialog of one start request as the user would, from inside the dialog's event
// loop, while the driver is alive. The wait display of the lookup on the way is passed over; a
// message box that comes instead is noted and closed, so that a failing case never hangs.
class SaveDialogDriver {
public:
    explicit SaveDialogDriver(std::function<void(QFileDialog*)> action);
    ~SaveDialogDriver();
    SaveDialogDriver(const SaveDialogDriver&) = delete;
    SaveDialogDriver& operator=(const SaveDialogDriver&) = delete;

    bool Found() const;
    // The texts of the message boxes met instead of the save dialog.
    QStringList Messages() const;

    // Types the path as the file name and saves.
    static void SaveAs(QFileDialog* dialog, const QString& path);
    static void Cancel(QFileDialog* dialog);

private:
    struct State;
    static void Watch(const std::shared_ptr<State>& state);

    std::shared_ptr<State> state;
};

// Puts the address into the panel's address box, presses the button of that object name and saves
// the stream the dialog offers first as path; true when the request started a download, which
// the panel shows by clearing its box.
bool StartDownload(QWidget* panel, const char* buttonName, const QString& address, const QString& path);

// Lets the event loop run until the file has received its first bytes (false after a generous wait).
bool WaitForFirstBytes(const QString& path);

} // namespace Quintrel::VideoDownload::Testing
