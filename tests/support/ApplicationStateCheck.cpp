// SPDX-License-Identifier: MIT

#include "tests/support/ApplicationStateCheck.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QEventLoop>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QWidget>

namespace {

// Any code but the -1 that QEventLoop::exec answers when the application is quitting, and the 0
// of a quit.
const int probeExitCode = 42;

QString Describe(const QWidget* window)
{
    return QString::fromUtf8(window->metaObject()->className()) + QLatin1Char(' ') + window->objectName();
}

// Takes the quits the application is sent while it is installed, so that none acts.
class QuitCatcher : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != QCoreApplication::instance() || event->type() != QEvent::Quit)
            return false;
        caught = true;
        return true;
    }
    bool caught = false;
};

} // namespace

void ApplicationStateCheck::Install()
{
    // Added after the printer of results, so that its end of a test comes before the printer's
    // and a failure found there is shown with the test.
    ::testing::UnitTest::GetInstance()->listeners().Append(new ApplicationStateCheck);
}

void ApplicationStateCheck::OnTestStart(const ::testing::TestInfo&)
{
    windowsBefore = QApplication::topLevelWidgets();
    applicationNameBefore = QCoreApplication::applicationName();
    organizationNameBefore = QCoreApplication::organizationName();
    workingFolderBefore = QDir::currentPath();
    settingsBefore = TakeSettings();
}

void ApplicationStateCheck::OnTestEnd(const ::testing::TestInfo&)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    CheckWindows();
    CheckEventLoops();
    CheckApplicationName();
    CheckWorkingFolder();
    CheckSettings();
}

void ApplicationStateCheck::CheckWindows()
{
    if (QWidget* modal = QApplication::activeModalWidget()) {
        ADD_FAILURE() << "a dialog was left open: " << Describe(modal).toStdString();
        modal->close();
    }
    QStringList shown;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && !windowsBefore.contains(window)) {
            shown << Describe(window);
            window->hide();
        }
    }
    EXPECT_TRUE(shown.isEmpty()) << "windows left on screen: " << shown.join(QStringLiteral(", ")).toStdString();
}

// A quit delivered outside QApplication::exec (Qt posts one when the last window closes during a
// quit) leaves the application quitting: every event loop after it, a dialog's included, ends at
// once. A loop that runs without meeting a quit shows that nothing of the kind is pending.
void ApplicationStateCheck::CheckEventLoops()
{
    QuitCatcher quits;
    QCoreApplication::instance()->installEventFilter(&quits);
    // Delivered by name: the probe below can end before a posted quit has reached it.
    QCoreApplication::sendPostedEvents(QCoreApplication::instance(), QEvent::Quit);
    int code = 0;
    {
        QEventLoop probe;
        QMetaObject::invokeMethod(
            &probe, [&probe] { probe.exit(probeExitCode); }, Qt::QueuedConnection);
        code = probe.exec();
    }
    QCoreApplication::instance()->removeEventFilter(&quits);
    EXPECT_FALSE(quits.caught) << "a quit was left to be delivered after the event loop it was meant for";
    if (code == probeExitCode)
        return;
    ADD_FAILURE() << "the application was left quitting: an event loop ended with " << code << " before it ran";
    // Only the application's own loop clears that state, once it ends.
    QObject context;
    QMetaObject::invokeMethod(
        &context, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    QApplication::exec();
}

void ApplicationStateCheck::CheckApplicationName()
{
    EXPECT_EQ(QCoreApplication::applicationName().toStdString(), applicationNameBefore.toStdString())
        << "the application's name was left changed";
    EXPECT_EQ(QCoreApplication::organizationName().toStdString(), organizationNameBefore.toStdString())
        << "the organisation's name was left changed";
    QCoreApplication::setApplicationName(applicationNameBefore);
    QCoreApplication::setOrganizationName(organizationNameBefore);
}

void ApplicationStateCheck::CheckWorkingFolder()
{
    EXPECT_EQ(QDir::currentPath().toStdString(), workingFolderBefore.toStdString())
        << "the working folder was left changed";
    QDir::setCurrent(workingFolderBefore);
}

// Every test starts with the settings the test program started with: the program stores settings
// as it works (the folder of the last save, ...), and what one test stored would be read by the
// next as the user's. They are put back without a failure, as a test cannot help storing them; a
// folder left where a settings file goes is a failure, as it could only come from the test.
void ApplicationStateCheck::CheckSettings()
{
    const SettingsSnapshot after = TakeSettings();
    // Folders first: one may stand where a settings file is to be put back.
    QStringList inTheWay;
    for (const QString& folder : after.folders) {
        if (settingsBefore.folders.contains(folder))
            continue;
        if (folder.endsWith(QLatin1String(".conf")))
            inTheWay << folder;
        QDir(folder).removeRecursively();
    }
    QStringList paths = after.files.keys() + settingsBefore.files.keys();
    paths.removeDuplicates();
    for (const QString& path : std::as_const(paths)) {
        if (after.files.value(path).values == settingsBefore.files.value(path).values)
            continue;
        if (settingsBefore.files.contains(path))
            Restore(path, settingsBefore.files.value(path).bytes);
        else
            QFile::remove(path);
    }
    EXPECT_TRUE(inTheWay.isEmpty()) << "folders left where settings files go: "
                                    << inTheWay.join(QStringLiteral(", ")).toStdString();
}

ApplicationStateCheck::SettingsSnapshot ApplicationStateCheck::TakeSettings()
{
    SettingsSnapshot snapshot;
    const QString home = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    QDirIterator found(home, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (found.hasNext()) {
        const QString path = found.next();
        if (found.fileInfo().isDir()) {
            snapshot.folders << path;
            continue;
        }
        SettingsFile& file = snapshot.files[path];
        QFile content(path);
        if (content.open(QIODevice::ReadOnly))
            file.bytes = content.readAll();
        const QSettings values(path, QSettings::IniFormat);
        for (const QString& key : values.allKeys())
            file.values.insert(key, values.value(key));
    }
    return snapshot;
}

void ApplicationStateCheck::Restore(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}
