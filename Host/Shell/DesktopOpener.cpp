// SPDX-License-Identifier: MIT

#include "DesktopOpener.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include <utility>

namespace Quintrel::Win32 {

namespace {

constexpr char OpenerProgram[] = "xdg-open";
// The opener finds out within moments that nothing takes the type. Without a desktop it knows, it
// runs the application itself and ends with it; an end after this long is that application's,
// which did open the file, whatever its exit status.
constexpr qint64 VerdictMilliseconds = 10'000;

// Without the desktop's opener Qt finds its own way, which tells only whether it could start one.
void OpenThroughQt(const QString& path, const QPointer<QObject>& context, DesktopOpener::Outcome outcome)
{
    const bool opened = QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    QTimer::singleShot(0, context, [outcome = std::move(outcome), opened] { outcome(opened); });
}

void RunOpener(const QString& opener, const QString& path, const QPointer<QObject>& context,
               DesktopOpener::Outcome outcome)
{
    // Owned by the application, not the caller: the opener outlives a window closed meanwhile.
    auto* process = new QProcess(QCoreApplication::instance());
    process->setProgram(opener);
    // An absolute path never reads as one of the opener's options.
    process->setArguments({path});
    process->setStandardInputFile(QProcess::nullDevice());
    // The opener may run the application in its place; nothing must wait for its output to be read.
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    QElapsedTimer running;
    running.start();
    const auto report = [process, context, outcome = std::move(outcome)](bool opened) {
        process->deleteLater();
        if (context)
            outcome(opened);
    };
    QObject::connect(process, &QProcess::finished, process, [report, running](int code, QProcess::ExitStatus status) {
        report((status == QProcess::NormalExit && code == 0) || running.hasExpired(VerdictMilliseconds));
    });
    QObject::connect(process, &QProcess::errorOccurred, process, [report](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            report(false);
    });
    process->start();
}

} // namespace

void DesktopOpener::Open(const QString& path, QObject* context, Outcome outcome)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    const QString opener = QStandardPaths::findExecutable(QLatin1String(OpenerProgram));
    if (opener.isEmpty())
        OpenThroughQt(absolute, context, std::move(outcome));
    else
        RunOpener(opener, absolute, context, std::move(outcome));
}

} // namespace Quintrel::Win32
