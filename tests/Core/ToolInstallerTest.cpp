// SPDX-License-Identifier: MIT

// The program's own tools, installed from a stand-in release site on 127.0.0.1 with releases the
// tests sign themselves: every failure ends with the tool that was there before untouched and with
// nothing downloaded left behind.
#include "Core/Tools/SignatureCheck.h"
#include "Core/Tools/ToolInstaller.h"

#include "tests/support/QStringPrinter.h"
#include "tests/support/ReleaseFiles.h"
#include "tests/support/ReleaseServer.h"
#include "tests/support/TestSigningKey.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>

#include <dlfcn.h>
#include <functional>
#include <ostream>
#include <sys/stat.h>

namespace Quintrel::VideoDownload::Core {
namespace {

using Testing::ReleaseFiles;
using Testing::ReleaseServer;
using Testing::TestSigningKey;
using Step = ToolException::Step;

const QString YtDlpRepository = QLatin1String(ToolRelease::StableYtDlp);
const QString DenoRepository = QStringLiteral("denoland/deno");
const QByteArray OldYtDlp = "#!/bin/sh\necho 2026.01.01\n";
const QByteArray NewYtDlp = "#!/bin/sh\necho 2026.08.19\n";

const TestSigningKey& Publisher()
{
    static const TestSigningKey key(QStringLiteral("Stand-in publisher"));
    return key;
}

const TestSigningKey& Stranger()
{
    static const TestSigningKey key(QStringLiteral("Somebody else"));
    return key;
}

QByteArray ReadAll(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What a published release of yt-dlp gets wrong.
struct Fault {
    const char* name;
    std::function<void(ReleaseServer&, const QString& tag, const QString& asset)> spoil;
    Step step;
    const char* says;
};

void PrintTo(const Fault& fault, std::ostream* out)
{
    *out << fault.name;
}

class ToolInstallerTest : public ::testing::Test {
protected:
    ToolRelease YtDlp() const { return ToolRelease::YtDlp(false); }

    void PublishYtDlp(const QString& tag, const QByteArray& bytes,
                      ReleaseServer::Sending sending = ReleaseServer::Sending::Whole)
    {
        const QString asset = YtDlp().Asset;
        const QByteArray sums = ReleaseFiles::Sha256("other") + "  yt-dlp.tar.gz\n" + ReleaseFiles::Sha256(bytes) + "  "
                                + asset.toUtf8() + "\n";
        server.SetLatest(YtDlpRepository, tag);
        server.Publish(YtDlpRepository, tag, QStringLiteral("SHA2-256SUMS"), sums);
        server.Publish(YtDlpRepository, tag, QStringLiteral("SHA2-256SUMS.sig"), Publisher().Sign(sums));
        server.Publish(YtDlpRepository, tag, asset, bytes, sending);
    }

    ToolInstaller::Outcome Install(const ToolRelease& release, const std::function<void(ToolInstaller&)>& during = {},
                                   const QString& site = QString())
    {
        installer = std::make_unique<ToolInstaller>(release, folder,
                                                    ReleaseSite(site.isEmpty() ? server.Address() : site),
                                                    Publisher().PublicKey());
        installer->SetStallTimeout(500);
        if (during)
            during(*installer);
        QSignalSpy ended(installer.get(), &ToolInstaller::Ended);
        installer->Start();
        EXPECT_TRUE(ended.wait(20'000));
        EXPECT_EQ(ended.count(), 1);
        return installer->Result();
    }

    QStringList FolderFiles() const
    {
        return QDir(folder.Path())
            .entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

    void ExpectInstalled(const QString& name, const QByteArray& bytes, const QString& version) const
    {
        EXPECT_EQ(ReadAll(folder.Tool(name)), bytes);
        const std::optional<ToolRecord> record = folder.Record(name);
        ASSERT_TRUE(record.has_value());
        EXPECT_EQ(record->Version, version);
        EXPECT_EQ(record->Sha256, ReleaseFiles::Sha256(bytes));
        EXPECT_TRUE(folder.Runnable(name).has_value());
        EXPECT_EQ(FolderFiles(), (QStringList{name, name + QStringLiteral(".json")}));
    }

    QTemporaryDir home;
    ToolsFolder folder{home.filePath(QStringLiteral("data/VideoDownload/tools"))};
    ReleaseServer server;
    std::unique_ptr<ToolInstaller> installer;
};

TEST_F(ToolInstallerTest, FirstInstallThenUpToDateThenUpdate)
{
    PublishYtDlp(QStringLiteral("2026.01.01"), OldYtDlp);
    ASSERT_EQ(Install(YtDlp()), ToolInstaller::Outcome::Installed) << installer->Error()->what();
    ExpectInstalled(QStringLiteral("yt-dlp"), OldYtDlp, QStringLiteral("2026.01.01"));
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(folder.Path()).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700u);
    const QDateTime firstCheck = folder.Record(QStringLiteral("yt-dlp"))->Checked;
    EXPECT_TRUE(folder.Record(QStringLiteral("yt-dlp"))->Origin.endsWith(QLatin1String("/2026.01.01/yt-dlp_linux"))
                || YtDlp().Asset != QLatin1String("yt-dlp_linux"));

    const qsizetype asked = server.Requests().size();
    EXPECT_EQ(Install(YtDlp()), ToolInstaller::Outcome::UpToDate);
    // Only the release page was asked.
    EXPECT_EQ(server.Requests().size(), asked + 1);
    EXPECT_GE(folder.Record(QStringLiteral("yt-dlp"))->Checked, firstCheck);

    PublishYtDlp(QStringLiteral("2026.08.19"), NewYtDlp);
    EXPECT_EQ(Install(YtDlp()), ToolInstaller::Outcome::Installed);
    ExpectInstalled(QStringLiteral("yt-dlp"), NewYtDlp, QStringLiteral("2026.08.19"));
}

class ToolInstallerFault : public ToolInstallerTest, public ::testing::WithParamInterface<Fault> {};

TEST_P(ToolInstallerFault, LeavesTheOldToolAndSaysWhichStepFailed)
{
    PublishYtDlp(QStringLiteral("2026.01.01"), OldYtDlp);
    ASSERT_EQ(Install(YtDlp()), ToolInstaller::Outcome::Installed);
    PublishYtDlp(QStringLiteral("2026.08.19"), NewYtDlp);
    GetParam().spoil(server, QStringLiteral("2026.08.19"), YtDlp().Asset);

    ASSERT_EQ(Install(YtDlp()), ToolInstaller::Outcome::Failed);
    ASSERT_TRUE(installer->Error().has_value());
    EXPECT_EQ(installer->Error()->FailedStep(), GetParam().step);
    EXPECT_TRUE(QString::fromUtf8(installer->Error()->what()).contains(QLatin1String(GetParam().says)))
        << installer->Error()->what();
    ExpectInstalled(QStringLiteral("yt-dlp"), OldYtDlp, QStringLiteral("2026.01.01"));
}

const QString Sums = QStringLiteral("SHA2-256SUMS");
const QString Signature = QStringLiteral("SHA2-256SUMS.sig");

INSTANTIATE_TEST_SUITE_P(
    ToolInstaller, ToolInstallerFault,
    ::testing::Values(Fault{"BadSignature",
                            [](ReleaseServer& server, const QString& tag, const QString&) {
                                server.Publish(YtDlpRepository, tag, Signature, Publisher().Sign("another list"));
                            },
                            Step::Signature, "does not match"},
                      Fault{"SignedByAnotherKey",
                            [](ReleaseServer& server, const QString& tag, const QString& asset) {
                                const QByteArray sums = ReleaseFiles::Sha256(NewYtDlp) + "  " + asset.toUtf8() + "\n";
                                server.Publish(YtDlpRepository, tag, Sums, sums);
                                server.Publish(YtDlpRepository, tag, Signature, Stranger().Sign(sums));
                            },
                            Step::Signature, "not made with the publisher's key"},
                      Fault{"ChecksumMismatch",
                            [](ReleaseServer& server, const QString& tag, const QString& asset) {
                                server.Publish(YtDlpRepository, tag, asset, "#!/bin/sh\necho something else\n");
                            },
                            Step::Checksum, "does not match its release's checksum"},
                      Fault{"NotInTheSignedList",
                            [](ReleaseServer& server, const QString& tag, const QString&) {
                                const QByteArray sums = ReleaseFiles::Sha256(NewYtDlp) + "  yt-dlp_other\n";
                                server.Publish(YtDlpRepository, tag, Sums, sums);
                                server.Publish(YtDlpRepository, tag, Signature, Publisher().Sign(sums));
                            },
                            Step::Checksum, "does not list"},
                      Fault{"TruncatedFile",
                            [](ReleaseServer& server, const QString& tag, const QString& asset) {
                                server.Publish(YtDlpRepository, tag, asset, NewYtDlp,
                                               ReleaseServer::Sending::Truncated);
                            },
                            Step::Network, "could not be downloaded"},
                      Fault{"FileNotFound",
                            [](ReleaseServer& server, const QString& tag, const QString& asset) {
                                server.Withdraw(YtDlpRepository, tag, asset);
                            },
                            Step::Network, "HTTP status 404"},
                      Fault{"SignatureNotFound",
                            [](ReleaseServer& server, const QString& tag, const QString&) {
                                server.Withdraw(YtDlpRepository, tag, Signature);
                            },
                            Step::Network, "HTTP status 404"},
                      Fault{"StalledServer",
                            [](ReleaseServer& server, const QString& tag, const QString& asset) {
                                server.Publish(YtDlpRepository, tag, asset, NewYtDlp, ReleaseServer::Sending::Stalled);
                            },
                            Step::Network, "stopped answering"}),
    [](const ::testing::TestParamInfo<Fault>& row) { return std::string(row.param.name); });

TEST_F(ToolInstallerTest, CancelLeavesTheOldTool)
{
    PublishYtDlp(QStringLiteral("2026.01.01"), OldYtDlp);
    ASSERT_EQ(Install(YtDlp()), ToolInstaller::Outcome::Installed);
    PublishYtDlp(QStringLiteral("2026.08.19"), QByteArray(256 * 1024, 'x'), ReleaseServer::Sending::Stalled);
    const auto cancelOnProgress = [](ToolInstaller& running) {
        QObject::connect(&running, &ToolInstaller::Progress, &running, [&running](qint64 received, qint64) {
            if (received > 0)
                running.Cancel();
        });
    };
    ASSERT_EQ(Install(YtDlp(), cancelOnProgress), ToolInstaller::Outcome::Failed);
    EXPECT_EQ(installer->Error()->FailedStep(), Step::Cancelled);
    ExpectInstalled(QStringLiteral("yt-dlp"), OldYtDlp, QStringLiteral("2026.01.01"));
}

TEST_F(ToolInstallerTest, OfflineSaysSoAndMakesNothing)
{
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
    const QString nobody = QStringLiteral("http://127.0.0.1:%1").arg(closed.serverPort());
    closed.close();
    ASSERT_EQ(Install(YtDlp(), {}, nobody), ToolInstaller::Outcome::Failed);
    EXPECT_EQ(installer->Error()->FailedStep(), Step::Network);
    EXPECT_TRUE(QString::fromUtf8(installer->Error()->what()).contains(QLatin1String("could not be downloaded")));
    EXPECT_FALSE(QFile::exists(folder.Tool(QStringLiteral("yt-dlp"))));
}

// The yt-dlp file for each kind of machine: the zipimport one only where a python3 3.10 or later
// runs it, and python3 is asked only then; else no file, and the installer says why.
TEST_F(ToolInstallerTest, ChoosesTheYtDlpFileForTheMachine)
{
    struct Row {
        const char* cpu;
        const char* python3;
        const char* asset;
        const char* why;
    };
    const Row rows[] = {
        {"x86_64", "", "yt-dlp_linux", ""},
        {"arm64", "", "yt-dlp_linux_aarch64", ""},
        {"riscv64", "Python 3.11.2", "yt-dlp", ""},
        {"riscv64", "Python 3.10.0", "yt-dlp", ""},
        {"i386", "Python 3.9.2", "", "needs python3 3.10 or later, and the python3 found is older (Python 3.9.2)"},
        {"riscv64", "", "", "needs python3 3.10 or later, and no python3 was found"},
    };
    for (const Row& row : rows) {
        bool asked = false;
        const Machine machine{QLatin1String(row.cpu), [&asked, &row] {
                                  asked = true;
                                  return QLatin1String(row.python3);
                              }};
        const ToolRelease release = ToolRelease::YtDlp(false, machine);
        const std::string name = std::string(row.cpu) + " with " + row.python3;
        EXPECT_EQ(release.Asset, QLatin1String(row.asset)) << name;
        EXPECT_EQ(asked, QByteArrayView(row.cpu) != "x86_64" && QByteArrayView(row.cpu) != "arm64") << name;
        if (*row.asset != '\0') {
            EXPECT_TRUE(release.Unavailable.isEmpty()) << name;
            continue;
        }
        EXPECT_TRUE(release.Unavailable.contains(QLatin1String(row.why))) << release.Unavailable.toStdString();
        EXPECT_TRUE(release.Unavailable.contains(QLatin1String(row.cpu))) << release.Unavailable.toStdString();
        ASSERT_EQ(Install(release), ToolInstaller::Outcome::Failed) << name;
        EXPECT_EQ(installer->Error()->FailedStep(), Step::Machine) << name;
        EXPECT_EQ(QString::fromUtf8(installer->Error()->what()), release.Unavailable) << name;
        EXPECT_TRUE(server.Requests().isEmpty()) << name << ": nothing is asked for a file there is not";
    }
}

// A full disk comes from a shim: the test program starts this test again with the shim loaded,
// and in there every write into the tools' folder fails once the old tool is installed.
TEST_F(ToolInstallerTest, AFullDiskLeavesTheOldTool)
{
    if (::dlsym(RTLD_DEFAULT, "VdFullDiskShimLoaded") == nullptr) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(FULL_DISK_SHIM_PATH));
        environment.insert(QStringLiteral("ASAN_OPTIONS"), environment.value(QStringLiteral("ASAN_OPTIONS"))
                                                               + QStringLiteral(":verify_asan_link_order=0"));
        QProcess child;
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=ToolInstallerTest.AFullDiskLeavesTheOldTool")});
        ASSERT_TRUE(child.waitForFinished(120'000));
        const QByteArray output = child.readAll();
        EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
        EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
        return;
    }
    PublishYtDlp(QStringLiteral("2026.01.01"), OldYtDlp);
    ASSERT_EQ(Install(YtDlp()), ToolInstaller::Outcome::Installed);
    PublishYtDlp(QStringLiteral("2026.08.19"), NewYtDlp);
    qputenv("VD_FULL_DISK_FOLDER", QFile::encodeName(QFileInfo(folder.Path()).canonicalFilePath()));
    const ToolInstaller::Outcome outcome = Install(YtDlp());
    qunsetenv("VD_FULL_DISK_FOLDER");
    ASSERT_EQ(outcome, ToolInstaller::Outcome::Failed);
    EXPECT_EQ(installer->Error()->FailedStep(), Step::Disk) << installer->Error()->what();
    ExpectInstalled(QStringLiteral("yt-dlp"), OldYtDlp, QStringLiteral("2026.01.01"));
}

TEST(ReleaseSite, FetchesOverHttpsAndOverPlainHttpOnlyOnThisMachine)
{
    struct Row {
        const char* address;
        bool allowed;
    };
    for (const Row& row :
         {Row{"https://github.com/yt-dlp/yt-dlp/releases/latest", true}, Row{"https://objects.example.com/file", true},
          Row{"http://127.0.0.1:9/file", true}, Row{"http://[::1]:9/file", true}, Row{"http://github.com/file", false},
          Row{"http://localhost.example.com/file", false}, Row{"ftp://127.0.0.1/file", false},
          Row{"file:///etc/passwd", false}, Row{"https://user:secret@github.com/", false}})
        EXPECT_EQ(ReleaseSite::MayFetch(QUrl(QString::fromUtf8(row.address))), row.allowed) << row.address;
    EXPECT_THROW(ReleaseSite(QStringLiteral("http://github.com")), ToolException);
    EXPECT_EQ(ReleaseSite(QStringLiteral("https://github.com/"))
                  .File(QStringLiteral("yt-dlp/yt-dlp"), QStringLiteral("2026.08.19"), QStringLiteral("SHA2-256SUMS")),
              QUrl(QStringLiteral("https://github.com/yt-dlp/yt-dlp/releases/download/2026.08.19/SHA2-256SUMS")));
    EXPECT_EQ(ReleaseSite::TagOf(QUrl(QStringLiteral("https://github.com/denoland/deno/releases/tag/v2.9.10"))),
              QStringLiteral("v2.9.10"));
    EXPECT_EQ(ReleaseSite::TagOf(QUrl(QStringLiteral("https://github.com/login?return=/releases/tag/x"))), QString());
}

struct DenoCase {
    const char* name;
    // The checksum file's text for the archive's hash and name.
    std::function<QByteArray(const QByteArray& hash, const QString& asset)> sumFile;
    bool archiveHoldsDeno;
    std::optional<Step> failure;
};

void PrintTo(const DenoCase& given, std::ostream* out)
{
    *out << given.name;
}

class DenoInstall : public ToolInstallerTest, public ::testing::WithParamInterface<DenoCase> {
protected:
};

TEST_P(DenoInstall, ChecksTheArchiveAndUnpacksTheProgram)
{
    const QByteArray program = "#!/bin/sh\necho deno 2.9.10\n";
    const QByteArray zip = ReleaseFiles::ZipOf(QLatin1String(GetParam().archiveHoldsDeno ? "deno" : "readme"), program);
    const QString asset = ToolRelease::Deno().Asset;
    server.SetLatest(DenoRepository, QStringLiteral("v2.9.10"));
    server.Publish(DenoRepository, QStringLiteral("v2.9.10"), asset, zip);
    server.Publish(DenoRepository, QStringLiteral("v2.9.10"), asset + QStringLiteral(".sha256sum"),
                   GetParam().sumFile(ReleaseFiles::Sha256(zip), asset));

    const ToolInstaller::Outcome outcome = Install(ToolRelease::Deno());
    if (GetParam().failure) {
        ASSERT_EQ(outcome, ToolInstaller::Outcome::Failed);
        EXPECT_EQ(installer->Error()->FailedStep(), *GetParam().failure);
        EXPECT_EQ(FolderFiles(), QStringList());
        return;
    }
    ASSERT_EQ(outcome, ToolInstaller::Outcome::Installed) << installer->Error()->what();
    ExpectInstalled(QStringLiteral("deno"), program, QStringLiteral("2.9.10"));
}

INSTANTIATE_TEST_SUITE_P(
    ToolInstaller, DenoInstall,
    ::testing::Values(
        DenoCase{"Sha256sumLine",
                 [](const QByteArray& hash, const QString& asset) { return hash + "  " + asset.toUtf8() + "\n"; }, true,
                 std::nullopt},
        DenoCase{"HashColonLine",
                 [](const QByteArray& hash, const QString&) {
                     return "\r\nAlgorithm : SHA256\r\nHash      : " + hash.toUpper() + "\r\nPath      : deno.zip\r\n";
                 },
                 true, std::nullopt},
        DenoCase{"WrongChecksum",
                 [](const QByteArray&, const QString& asset) {
                     return ReleaseFiles::Sha256("x") + "  " + asset.toUtf8() + "\n";
                 },
                 true, Step::Checksum},
        DenoCase{"NoChecksumAtAll", [](const QByteArray&, const QString&) { return QByteArray("nothing here\n"); },
                 true, Step::Checksum},
        DenoCase{"ArchiveWithoutDeno",
                 [](const QByteArray& hash, const QString& asset) { return hash + "  " + asset.toUtf8() + "\n"; },
                 false, Step::Checksum}),
    [](const ::testing::TestParamInfo<DenoCase>& row) { return std::string(row.param.name); });

TEST(ToolsFolder, RunsNoFileThatOthersCanWrite)
{
    QTemporaryDir home;
    const ToolsFolder folder(home.filePath(QStringLiteral("tools")));
    folder.Prepare();
    const QString tool = folder.Tool(QStringLiteral("yt-dlp"));
    QFile file(tool);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QByteArray path = QFile::encodeName(tool);
    const QByteArray folderPath = QFile::encodeName(folder.Path());
    struct Row {
        mode_t file;
        mode_t folder;
        bool runnable;
    };
    for (const Row& row : {Row{0700, 0700, true}, Row{0755, 0755, true}, Row{0600, 0700, false}, Row{0720, 0700, false},
                           Row{0702, 0700, false}, Row{0700, 0770, false}, Row{0700, 0707, false}}) {
        ASSERT_EQ(::chmod(path.constData(), row.file), 0);
        ASSERT_EQ(::chmod(folderPath.constData(), row.folder), 0);
        EXPECT_EQ(folder.Runnable(QStringLiteral("yt-dlp")).has_value(), row.runnable)
            << std::oct << row.file << " in " << row.folder;
    }
    ASSERT_EQ(::chmod(folderPath.constData(), 0700), 0);
    ASSERT_TRUE(QFile::remove(tool));
    ASSERT_TRUE(QFile::link(QStringLiteral("/bin/sh"), tool));
    EXPECT_FALSE(folder.Runnable(QStringLiteral("yt-dlp")).has_value()) << "a link leads to a file of another";
}

TEST(SignatureCheck, TheBuiltInKeyIsYtDlpsUnlessTheBuildNamesAnother)
{
    const QByteArray keyring = SignatureCheck::Dearmored(SignatureCheck::YtDlpKey());
    ASSERT_FALSE(keyring.isEmpty());
    QTemporaryDir home;
    QFile file(home.filePath(QStringLiteral("key.gpg")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(keyring) == keyring.size());
    file.close();
    QProcess gpg;
    gpg.start(QStringLiteral("gpg"), {QStringLiteral("--homedir"), home.path(), QStringLiteral("--batch"),
                                      QStringLiteral("--with-colons"), QStringLiteral("--show-keys"), file.fileName()});
    ASSERT_TRUE(gpg.waitForFinished());
    const QByteArray listing = gpg.readAllStandardOutput();
#ifndef VD_OWN_SIGNING_KEY
    EXPECT_TRUE(listing.contains("fpr:::::::::AC0CBBE6848D6A873464AF4E57CF65933B5A7581:")) << listing.toStdString();
#endif
}

} // namespace
} // namespace Quintrel::VideoDownload::Core
