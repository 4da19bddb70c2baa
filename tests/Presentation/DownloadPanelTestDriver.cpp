#include "DownloadPanelTestDriver.h"

#include "tests/support/ModalWidgetWatcher.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace Quintrel::VideoDownload::Testing {

namespace {

constexpr int FirstBytesTimeoutMilliseconds = 30'000;

} // namespace

struct SaveDialogDriver::State {
    std::function<void(QFileDialog*)> action;
    bool alive = true;
    bool found = false;
    QStringList messages;
};

SaveDialogDriver::SaveDialogDriver(std::function<void(QFileDialog*)> action)
    : state(std::make_shared<State>())
{
    state->action = std::move(action);
    Watch(state);
}

SaveDialogDriver::~SaveDialogDriver()
{
    state->alive = false;
}

bool SaveDialogDriver::Found() const
{
    return state->found;
}

QStringList SaveDialogDriver::Messages() const
{
    return state->messages;
}

void SaveDialogDriver::Watch(const std::shared_ptr<State>& state)
{
    ModalWidgetWatcher::WhenShown([state](QWidget* modal) {
        if (!state->alive)
            return;
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            state->found = true;
            state->action(dialog);
            return;
        }
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            state->messages << box->text();
            QMetaObject::invokeMethod(box, &QWidget::close, Qt::QueuedConnection);
            return;
        }
        // The wait display of the lookup: the save dialog comes after it.
        Watch(state);
    });
}

void SaveDialogDriver::SaveAs(QFileDialog* dialog, const QString& path)
{
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (!name) {
        ADD_FAILURE() << "the save dialog has no file name box";
        Cancel(dialog);
        return;
    }
    name->setText(path);
    QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
}

void SaveDialogDriver::Cancel(QFileDialog* dialog)
{
    QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
}

bool StartDownload(QWidget* panel, const char* buttonName, const QString& address, const QString& path)
{
    auto* box = panel->findChild<QLineEdit*>(QStringLiteral("addressBox"));
    auto* button = panel->findChild<QPushButton*>(QLatin1String(buttonName));
    if (!box || !button) {
        ADD_FAILURE() << "the panel has no address box or no button " << buttonName;
        return false;
    }
    box->setText(address);
    const SaveDialogDriver save([path](QFileDialog* dialog) { SaveDialogDriver::SaveAs(dialog, path); });
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(save.Found()) << "no save dialog; messages: " << save.Messages().join(u'|').toStdString();
    return save.Found() && box->text().isEmpty();
}

bool WaitForFirstBytes(const QString& path)
{
    return QTest::qWaitFor([&path] { return QFileInfo(path).size() > 0; }, FirstBytesTimeoutMilliseconds);
}

} // namespace Quintrel::VideoDownload::Testing
