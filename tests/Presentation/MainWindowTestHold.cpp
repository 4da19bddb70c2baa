// SPDX-License-Identifier: MIT

#include "MainWindowTestHold.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <csignal>
#include <unistd.h>

namespace Quintrel::VideoDownload::Testing {

namespace {

// The children of this process whose command is the video service, from /proc/PID/stat:
// "PID (COMMAND) STATE PPID ...".
std::vector<pid_t> VideoServiceChildren()
{
    std::vector<pid_t> children;
    // Each running process has a folder in /proc named by its number, so the listing gives the
    // candidates along with entries that are no process.
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        bool isNumber = false;
        const pid_t pid = entry.toInt(&isNumber);
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        // A process that ended after the listing has no stat file left to open and is passed over
        // like an entry that is no number.
        if (!isNumber || !stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        const qsizetype open = line.indexOf('(');
        // Searched from the end because a command may itself contain brackets.
        const qsizetype close = line.lastIndexOf(')');
        if (open < 0 || close < open)
            continue;
        // Skipping ") " leaves the state first and the parent second: "42 (videoservice) S 7 ..."
        // gives rest[1] = 7.
        const QList<QByteArray> rest = line.mid(close + 2).split(' ');
        if (line.mid(open + 1, close - open - 1) == "videoservice" && rest.size() > 1 && rest[1].toInt() == getpid())
            children.push_back(pid);
    }
    return children;
}

} // namespace

VideoServiceHold::~VideoServiceHold()
{
    ResumeAll();
}

bool VideoServiceHold::HoldAll()
{
    const std::vector<pid_t> services = VideoServiceChildren();
    for (const pid_t pid : services) {
        // A pid is stopped and noted once, and only if the signal went out, so ResumeAll continues
        // just what was stopped here.
        if (std::find(held.begin(), held.end(), pid) == held.end() && kill(pid, SIGSTOP) == 0)
            held.push_back(pid);
    }
    return !services.empty();
}

void VideoServiceHold::ResumeAll()
{
    for (const pid_t pid : held)
        kill(pid, SIGCONT);
    // With the list empty, the destructor's call after an earlier ResumeAll sends nothing.
    held.clear();
}

} // namespace Quintrel::VideoDownload::Testing
