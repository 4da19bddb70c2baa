// SPDX-License-Identifier: MIT

#pragma once

#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

class QFileDialog;

namespace Quintrel::VideoDownload::Testing {

// A message box as the user saw it.
struct ShownMessage {
    QString text;
    QString caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // The window it stood in front of.
    QPointer<QWidget> owner;
    // The texts of its buttons, in their order, and the one Enter presses.
    QStringList buttons;
    QString defaultButton;
};

// The save dialog as it came up, before it was answered.
struct ShownSaveDialog {
    QStringList entries;
    int preselected = -1;
    QString proposedName;
    // The lines shown under the entries; empty without.
    QString note;
    // The folder it opened in.
    QString folder;
    // The texts of its buttons, in their order.
    QStringList buttons;
    QPointer<QWidget> owner;
};

// Answers the modal dialogs of download jobs as the user would, from inside their event loops,
// while it lives: each save dialog with the next answer given (a save dialog without one is a
// failure and is cancelled), the lookup's wait by waiting for it or cancelling it, and every
// message box by pressing OK once it has been noted; a box without OK (a question) gets the next
// answer given, or else the button Escape stands for. The save dialog's question whether to replace
// an existing file is answered yes and is not counted among the messages.
class JobDialogAnswers {
public:
    JobDialogAnswers();
    ~JobDialogAnswers();
    JobDialogAnswers(const JobDialogAnswers&) = delete;
    JobDialogAnswers& operator=(const JobDialogAnswers&) = delete;

    // The next save dialog: selects the entry at position entry (from 0; -1 keeps the preselected
    // one), types name (a path, or a name in the dialog's folder) and saves.
    void SaveAs(const QString& name, int entry = -1);
    // The next save dialog: saves under the name it proposes, in the folder it opened in.
    void SaveProposedName();
    void CancelSave();
    // Cancels the next wait of a lookup instead of waiting for it: at once, or as soon as ready
    // gives true while the wait runs.
    void CancelWait(std::function<bool()> ready = {});
    // The next message box without an OK button is answered by pressing button.
    void PressNext(QMessageBox::StandardButton button);
    // Runs with each message box before it is answered, to look at the windows at that moment.
    void WhenMessageShown(std::function<void(const ShownMessage&)> look);

    const std::vector<ShownSaveDialog>& SaveDialogs() const;
    const std::vector<ShownMessage>& Messages() const;
    // The windows the waits stood in front of, one per wait seen.
    const std::vector<QPointer<QWidget>>& WaitOwners() const;

private:
    struct SaveAnswer {
        bool save = false;
        bool keepName = false;
        QString name;
        int entry = -1;
    };
    struct State {
        bool alive = true;
        bool cancelWait = false;
        std::function<bool()> cancelReady;
        std::deque<SaveAnswer> saveAnswers;
        std::vector<ShownSaveDialog> saveDialogs;
        // Answered and still closing: after its replace question it is the modal widget again.
        std::vector<QPointer<QFileDialog>> answeredDialogs;
        std::vector<ShownMessage> messages;
        std::deque<QMessageBox::StandardButton> presses;
        std::vector<QPointer<QWidget>> waitOwners;
        std::function<void(const ShownMessage&)> look;
    };

    static void Watch(const std::shared_ptr<State>& state);
    static void Answer(State& state, QWidget* modal);
    static bool IsReplaceQuestion(QMessageBox* box);
    static void AnswerSaveDialog(State& state, QFileDialog* dialog);
    static void AnswerMessage(State& state, QMessageBox* box);
    static void AnswerWait(State& state, QWidget* wait);
    static void CancelWaitNow(QWidget* wait);

    std::shared_ptr<State> state = std::make_shared<State>();
};

} // namespace Quintrel::VideoDownload::Testing
