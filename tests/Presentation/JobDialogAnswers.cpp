// SPDX-License-Identifier: MIT

#include "JobDialogAnswers.h"

#include "tests/support/DialogOwnerProbe.h"
#include "tests/support/ModalWidgetWatcher.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>

#include <gtest/gtest.h>

#include <utility>

namespace Quintrel::VideoDownload::Testing {

namespace {

// Generous: only a dialog that refuses without a word stays open this long.
constexpr int StuckDialogMilliseconds = 60'000;
// Far below any time limit of a lookup, so that a wait whose moment never comes fails the test.
constexpr int ReadyMilliseconds = 30'000;

// Finds the box by the object name Qt's own file dialog gives it. It is null where the dialog has
// no such child, so both callers check it before use.
QComboBox* TypeBox(QFileDialog* dialog)
{
    return dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
}

// Takes down what the dialog shows before an answer changes it. A part that is not found leaves
// its default, so a dialog without a visible type box gives no entries and preselected -1.
ShownSaveDialog Look(QFileDialog* dialog)
{
    ShownSaveDialog shown;
    if (QComboBox* box = TypeBox(dialog); box && !box->isHidden()) {
        for (int item = 0; item < box->count(); ++item)
            shown.entries << box->itemText(item);
        shown.preselected = box->currentIndex();
    }
    if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        shown.proposedName = name->text();
    shown.folder = dialog->directory().absolutePath();
    if (auto* note = dialog->findChild<QLabel*>(QStringLiteral("saveDialogNote")))
        shown.note = note->text();
    if (auto* buttons = dialog->findChild<QDialogButtonBox*>()) {
        for (const QAbstractButton* button : buttons->buttons())
            shown.buttons << button->text();
    }
    shown.owner = OwnerWindowOf(dialog);
    return shown;
}

// With the keyboard, as a user would: the dialog then applies the entry as it does for a click.
void SelectEntry(QFileDialog* dialog, int entry)
{
    // The check also keeps the loops below finite: past the last entry Down would no longer move
    // the index. A negative entry is kept out by the caller.
    QComboBox* box = TypeBox(dialog);
    if (!box || entry >= box->count()) {
        ADD_FAILURE() << "the save dialog has no entry " << entry;
        return;
    }
    // At most one of the two loops runs. From entry 0 to entry 2 it is two presses of Down and
    // none of Up.
    while (box->currentIndex() < entry)
        QTest::keyClick(box, Qt::Key_Down);
    while (box->currentIndex() > entry)
        QTest::keyClick(box, Qt::Key_Up);
}

void Press(QAbstractButton* button)
{
    // Queued, so that the click comes from the dialog's event loop after the caller has returned.
    // A direct click could close the box while its answerer is still working with it.
    QMetaObject::invokeMethod(button, &QAbstractButton::click, Qt::QueuedConnection);
}

// The button Escape stands for, as the box chooses it: the one that rejects or says no.
QAbstractButton* EscapeButtonOf(QMessageBox* box)
{
    const QList<QAbstractButton*> buttons = box->buttons();
    // The first match in the box's order counts. In a Yes and No box that is No, whose role is
    // NoRole.
    const auto escape = std::find_if(buttons.begin(), buttons.end(), [box](QAbstractButton* button) {
        const QMessageBox::ButtonRole role = box->buttonRole(button);
        return role == QMessageBox::RejectRole || role == QMessageBox::NoRole;
    });
    return escape == buttons.end() ? nullptr : *escape;
}

} // namespace

JobDialogAnswers::JobDialogAnswers()
{
    // The watch holds its own share of the state, so a dialog that shows after this object is gone
    // still finds valid memory.
    Watch(state);
}

JobDialogAnswers::~JobDialogAnswers()
{
    // Ends the chain of watches: the pending one sees this, returns and does not watch again.
    state->alive = false;
}

void JobDialogAnswers::SaveAs(const QString& name, int entry)
{
    state->saveAnswers.push_back(SaveAnswer{true, false, name, entry});
}

void JobDialogAnswers::SaveProposedName()
{
    // The empty name is not typed, because keepName is set, and entry -1 leaves the preselected
    // type.
    state->saveAnswers.push_back(SaveAnswer{true, true, QString(), -1});
}

void JobDialogAnswers::CancelSave()
{
    // A default answer has save false, which AnswerSaveDialog turns into a reject.
    state->saveAnswers.push_back(SaveAnswer{});
}

void JobDialogAnswers::CancelWait(std::function<bool()> ready)
{
    // There is one slot and no queue: a second call before the next wait replaces the condition of
    // the first.
    state->cancelWait = true;
    state->cancelReady = std::move(ready);
}

void JobDialogAnswers::PressNext(QMessageBox::StandardButton button)
{
    state->presses.push_back(button);
}

void JobDialogAnswers::WhenMessageShown(std::function<void(const ShownMessage&)> look)
{
    state->look = std::move(look);
}

const std::vector<ShownSaveDialog>& JobDialogAnswers::SaveDialogs() const
{
    // The reference is to the live list, which grows with later dialogs; growth can move the
    // elements, so keep no pointer to one.
    return state->saveDialogs;
}

const std::vector<ShownMessage>& JobDialogAnswers::Messages() const
{
    return state->messages;
}

const std::vector<QPointer<QWidget>>& JobDialogAnswers::WaitOwners() const
{
    return state->waitOwners;
}

// Watches again after every dialog, from inside it, so that the next one is told apart from it.
void JobDialogAnswers::Watch(const std::shared_ptr<State>& state)
{
    ModalWidgetWatcher::WhenShown([state](QWidget* modal) {
        if (!state->alive)
            return;
        Answer(*state, modal);
        Watch(state);
    });
}

// The save dialog's own question whether to replace a file that is there: the test chose that
// file, so the answer is yes.
bool JobDialogAnswers::IsReplaceQuestion(QMessageBox* box)
{
    // Both conditions are needed: a box over the save dialog without a Yes button, such as a
    // warning, goes to AnswerMessage and is recorded.
    return qobject_cast<QFileDialog*>(OwnerWindowOf(box)) && box->button(QMessageBox::Yes);
}

void JobDialogAnswers::Answer(State& state, QWidget* modal)
{
    // The replace question has to be tried before the general message box, or it would be recorded
    // and use up an answer from PressNext.
    if (auto* dialog = qobject_cast<QFileDialog*>(modal))
        AnswerSaveDialog(state, dialog);
    else if (auto* box = qobject_cast<QMessageBox*>(modal); box && IsReplaceQuestion(box))
        Press(box->button(QMessageBox::Yes));
    else if (auto* message = qobject_cast<QMessageBox*>(modal))
        AnswerMessage(state, message);
    else
        AnswerWait(state, modal);
}

void JobDialogAnswers::AnswerSaveDialog(State& state, QFileDialog* dialog)
{
    // Once its replace question closes, the same dialog is reported again; without this check it
    // would take the answer meant for the next one. The entries are QPointers, so a deleted
    // dialog's entry turns null and cannot match a new dialog at the same address.
    if (std::find(state.answeredDialogs.begin(), state.answeredDialogs.end(), dialog) != state.answeredDialogs.end())
        return;
    state.answeredDialogs.emplace_back(dialog);
    state.saveDialogs.push_back(Look(dialog));
    if (state.saveAnswers.empty()) {
        ADD_FAILURE() << "a save dialog came up that the test did not expect";
        QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
        return;
    }
    // Copied, since pop_front destroys the element.
    const SaveAnswer answer = state.saveAnswers.front();
    state.saveAnswers.pop_front();
    if (!answer.save) {
        QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
        return;
    }
    // The entry comes before the name, because a change of type can make the dialog swap the
    // suffix of the name already in its box.
    if (answer.entry >= 0)
        SelectEntry(dialog, answer.entry);
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (!name) {
        ADD_FAILURE() << "the save dialog has no file name box";
        QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
        return;
    }
    if (!answer.keepName)
        name->setText(answer.name);
    // Invoked by name because accept is protected in QFileDialog, and queued so that it runs from
    // the dialog's own loop.
    QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    // A dialog that stays open without a word after Save would wait for ever; this ends it, and
    // the test fails on what it then finds instead of hanging.
    QTimer::singleShot(StuckDialogMilliseconds, dialog, [dialog] {
        ADD_FAILURE() << "the save dialog stayed open after Save";
        dialog->reject();
    });
}

void JobDialogAnswers::AnswerMessage(State& state, QMessageBox* box)
{
    QStringList buttons;
    for (QAbstractButton* button : box->buttons())
        buttons << button->text();
    state.messages.push_back(ShownMessage{box->text(), box->windowTitle(), box->icon(), OwnerWindowOf(box), buttons,
                                          box->defaultButton() ? box->defaultButton()->text() : QString()});
    if (state.look)
        state.look(state.messages.back());
    // OK goes first, so a plain message leaves the answers of PressNext in the queue for the next
    // question.
    if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
        Press(ok);
    } else if (!state.presses.empty()) {
        const QMessageBox::StandardButton wanted = state.presses.front();
        state.presses.pop_front();
        if (QAbstractButton* button = box->button(wanted)) {
            Press(button);
        } else {
            ADD_FAILURE() << "the message box has not the button to press: " << box->text().toStdString();
            QMetaObject::invokeMethod(box, &QWidget::close, Qt::QueuedConnection);
        }
    } else if (QAbstractButton* escape = EscapeButtonOf(box)) {
        Press(escape);
    } else {
        ADD_FAILURE() << "the message box has no OK button: " << box->text().toStdString();
        QMetaObject::invokeMethod(box, &QWidget::close, Qt::QueuedConnection);
    }
}

// Whatever else comes up modally is the lookup's wait, which closes by itself once the answer is
// there.
void JobDialogAnswers::AnswerWait(State& state, QWidget* wait)
{
    state.waitOwners.emplace_back(OwnerWindowOf(wait));
    if (!state.cancelWait)
        return;
    // Cleared together with the condition, so that one call of CancelWait cancels one wait and
    // later ones run their course.
    state.cancelWait = false;
    const std::function<bool()> ready = std::exchange(state.cancelReady, {});
    if (!ready) {
        CancelWaitNow(wait);
        return;
    }
    // A child of the wait, so the polling ends with it if the lookup finishes first.
    auto* poll = new QTimer(wait);
    QElapsedTimer waited;
    waited.start();
    QObject::connect(poll, &QTimer::timeout, wait, [poll, wait, ready, waited] {
        const bool isReady = ready();
        if (!isReady && waited.elapsed() < ReadyMilliseconds)
            return;
        // Stopped before cancelling, as a further tick would press Cancel again. The wait is
        // cancelled even when the condition never came true, so that the test fails instead of
        // hanging.
        poll->stop();
        if (!isReady)
            ADD_FAILURE() << "the wait was to be cancelled once ready, which it never was";
        CancelWaitNow(wait);
    });
    poll->start(20);
}

void JobDialogAnswers::CancelWaitNow(QWidget* wait)
{
    auto* buttons = wait->findChild<QDialogButtonBox*>();
    if (QPushButton* cancel = buttons ? buttons->button(QDialogButtonBox::Cancel) : nullptr) {
        Press(cancel);
    } else {
        ADD_FAILURE() << "the wait has no Cancel button";
        QMetaObject::invokeMethod(wait, &QWidget::close, Qt::QueuedConnection);
    }
}

} // namespace Quintrel::VideoDownload::Testing
