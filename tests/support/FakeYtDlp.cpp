// SPDX-License-Identifier: MIT

#include "FakeYtDlp.h"

#include <QDate>
#include <QFile>
#include <QTest>

namespace Quintrel::VideoDownload::Core {

namespace {

// Sets the environment the fake program runs under and follows its processes by the ids they leave
// in a file. Pids reads that file anew on each call, Living keeps the ids that /proc shows as
// running, and the two waiting methods repeat these queries until they are met or time runs out.
// The environment variables belong to the whole test process, so a second object would redirect
// the first one's fake.
bool IsLiving(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    // "PID (NAME) STATE ...": the state follows the last ')'.
    const QByteArray text = stat.readAll();
    const qsizetype end = text.lastIndexOf(')');
    // In "12 (a) b) S" the last ')' is at 8 and the state at 10. Z is a zombie and X a dead
    // process.
    return end >= 0 && end + 2 < text.size() && text[end + 2] != 'Z' && text[end + 2] != 'X';
}

} // namespace

FakeYtDlp::FakeYtDlp(const QString& version)
{
    qputenv("FAKE_YT_DLP_PIDS", QFile::encodeName(folder.filePath(QStringLiteral("pids"))));
    if (version.isEmpty())
        qunsetenv("FAKE_YT_DLP_VERSION");
    else
        qputenv("FAKE_YT_DLP_VERSION", version.toUtf8());
}

FakeYtDlp::~FakeYtDlp()
{
    qunsetenv("FAKE_YT_DLP_PIDS");
    qunsetenv("FAKE_YT_DLP_VERSION");
}

QString FakeYtDlp::Program()
{
    return QStringLiteral(TEST_DATA_DIR "/../support/fake-yt-dlp");
}

YtDlpExecutable FakeYtDlp::Fresh()
{
    return YtDlpExecutable(Program(), QDate::currentDate().toString(QStringLiteral("yyyy.MM.dd")));
}

YtDlpExecutable FakeYtDlp::Stale()
{
    return YtDlpExecutable(Program(), QStringLiteral("2023.03.04"));
}

std::vector<qint64> FakeYtDlp::Pids() const
{
    std::vector<qint64> pids;
    QFile file(folder.filePath(QStringLiteral("pids")));
    if (!file.open(QIODevice::ReadOnly))
        return pids;
    for (const QByteArray& line : file.readAll().split('\n')) {
        bool parsed = false;
        const qint64 pid = line.trimmed().toLongLong(&parsed);
        // Skips the empty piece that split leaves after the last line break.
        if (parsed)
            pids.push_back(pid);
    }
    return pids;
}

bool FakeYtDlp::WaitForPids(std::size_t count) const
{
    // qWaitFor keeps processing events while it waits, and answers false after 20 seconds.
    return QTest::qWaitFor([&] { return Pids().size() >= count; }, 20'000);
}

std::vector<qint64> FakeYtDlp::Living() const
{
    std::vector<qint64> living;
    for (qint64 pid : Pids()) {
        if (IsLiving(pid))
            living.push_back(pid);
    }
    return living;
}

bool FakeYtDlp::NoneLiving() const
{
    return QTest::qWaitFor([&] { return Living().empty(); }, 10'000);
}

} // namespace Quintrel::VideoDownload::Core
