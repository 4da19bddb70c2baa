// SPDX-License-Identifier: MIT

// The current yt-dlp (../shared/tools beside the checkout, where it is there) published on a
// stand-in release site on 127.0.0.1, installed by the program with a Deno, found as the program's
// own and used to look up and download a file of a local web server: the options the program
// gives its own yt-dlp are ones that yt-dlp takes. Nothing leaves the machine.
#include "Core/Sources/YtDlp/YtDlpChoice.h"
#include "Core/Sources/YtDlp/YtDlpDownloadClient.h"
#include "Core/Sources/YtDlp/YtDlpLookup.h"
#include "Core/Tools/ToolInstaller.h"
#include "Core/Tools/YtDlpSearch.h"

#include "TransferRecorder.h"

#include "tests/support/FileBytes.h"
#include "tests/support/LocalFileServer.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/ReleaseFiles.h"
#include "tests/support/ReleaseServer.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/TestSigningKey.h"
#include "tests/support/VideoServiceProcess.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <filesystem>

namespace Quintrel::VideoDownload::Core {
namespace {

using Testing::ReadFileBytes;
using Testing::ReleaseFiles;
using Testing::ReleaseServer;
using Testing::TemporaryFolder;
using Testing::TestSigningKey;
using Testing::VideoServiceProcess;

QByteArray ReadAll(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A Deno that says its version and fails at anything else, as a stand-in that yt-dlp may ask.
const QByteArray FakeDeno = "#!/bin/sh\n[ \"$1\" = --version ] && { echo 'deno 2.9.10 (stable, release, "
                            "x86_64-unknown-linux-gnu)'; exit 0; }\nexit 1\n";

TEST(OwnTools, TheCurrentYtDlpIsInstalledFromItsReleaseAndDownloadsThroughTheProgram)
{
    const QString current = QStringLiteral(CURRENT_YT_DLP);
    if (!QFileInfo(current).isFile())
        GTEST_SKIP() << "no current yt-dlp at " << current.toStdString() << "; the release's install was not run";
    const TestSigningKey publisher(QStringLiteral("Stand-in yt-dlp"));
    ReleaseServer site;
    const QString tag = QStringLiteral("2026.08.19");
    const ToolRelease ytDlpRelease = ToolRelease::YtDlp(false);
    const QByteArray ytDlp = ReadAll(current);
    const QByteArray sums = ReleaseFiles::Sha256(ytDlp) + "  " + ytDlpRelease.Asset.toUtf8() + "\n";
    site.SetLatest(ytDlpRelease.Repository, tag);
    site.Publish(ytDlpRelease.Repository, tag, QStringLiteral("SHA2-256SUMS"), sums);
    site.Publish(ytDlpRelease.Repository, tag, QStringLiteral("SHA2-256SUMS.sig"), publisher.Sign(sums));
    site.Publish(ytDlpRelease.Repository, tag, ytDlpRelease.Asset, ytDlp);
    const ToolRelease denoRelease = ToolRelease::Deno();
    const QByteArray zip = ReleaseFiles::ZipOf(QStringLiteral("deno"), FakeDeno);
    site.SetLatest(denoRelease.Repository, QStringLiteral("v2.9.10"));
    site.Publish(denoRelease.Repository, QStringLiteral("v2.9.10"), denoRelease.Asset, zip);
    site.Publish(denoRelease.Repository, QStringLiteral("v2.9.10"), denoRelease.Asset + QStringLiteral(".sha256sum"),
                 ReleaseFiles::Sha256(zip) + "  " + denoRelease.Asset.toUtf8() + "\n");

    QTemporaryDir home;
    const ToolsFolder tools(home.filePath(QStringLiteral("tools")));
    for (const ToolRelease& release : {ytDlpRelease, denoRelease}) {
        ToolInstaller installer(release, tools, ReleaseSite(site.Address()), publisher.PublicKey());
        QSignalSpy ended(&installer, &ToolInstaller::Ended);
        installer.Start();
        ASSERT_TRUE(ended.wait(60'000));
        ASSERT_EQ(installer.Result(), ToolInstaller::Outcome::Installed) << installer.Error()->what();
    }

    const std::optional<YtDlpExecutable> found = YtDlpSearch::Find(QString(), tools);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->Program(), tools.Tool(QStringLiteral("yt-dlp")));
    EXPECT_EQ(found->Version(), tag);
    EXPECT_EQ(found->RunOptions(), (QStringList{QStringLiteral("--no-update"), QStringLiteral("--js-runtimes"),
                                                QStringLiteral("deno:") + tools.Tool(QStringLiteral("deno"))}));

    TemporaryFolder www;
    TemporaryFolder out;
    std::filesystem::copy_file(VideoServiceProcess::StreamFile(QStringLiteral("video.mp4")).toStdString(),
                               www.File("video.mp4"));
    const LocalFileServer server(QString::fromStdString(www.Path().string()));
    YtDlpLookup lookup(*found, QString(QLatin1String("")));
    const YtDlpVideo video = lookup.Run(server.Address(QStringLiteral("video.mp4")).toString());
    // --no-update keeps yt-dlp from warning of its age: the program keeps it current.
    EXPECT_TRUE(lookup.Warnings().filter(QStringLiteral("older than 90 days")).isEmpty())
        << lookup.Warnings().join(u'\n').toStdString();
    const YtDlpChoice choice(video, false, false);
    ASSERT_FALSE(choice.Offers().empty());

    const QString target = QString::fromStdString(out.File("video.mp4"));
    YtDlpDownloadClient client(*found, QString(QLatin1String("")));
    TransferRecorder recorder(client);
    client.DownloadFileAsync(video, choice.Offers()[0], target);
    ASSERT_TRUE(recorder.WaitForCompletion(60'000));
    ASSERT_FALSE(recorder.completions[0].Error().has_value()) << recorder.completions[0].Error()->what();
    EXPECT_EQ(ReadFileBytes(out.File("video.mp4")), ReadFileBytes(www.File("video.mp4")));
}

} // namespace
} // namespace Quintrel::VideoDownload::Core
