// SPDX-License-Identifier: MIT

#include "DownloadJobFixture.h"

#include "Core/Downloads/DownloadTexts.h"
#include "Presentation/VideoDownloader.h"

#include "tests/support/QStringPrinter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <ostream>

namespace {

using Quintrel::VideoDownload::Core::DownloadTexts;
using Quintrel::VideoDownload::Testing::DownloadJobFixture;
using Quintrel::VideoDownload::Testing::DownloadRun;
using Quintrel::VideoDownload::Testing::ShownMessage;

constexpr int ChildTimeoutMilliseconds = 240'000;
const QByteArray OldContent = "the file the user had before\n";

struct FullDiskCase {
    const char* name;
    bool audio;
};

void PrintTo(const FullDiskCase& given, std::ostream* out)
{
    *out << given.name;
}

// The disk that fills is made by a shim: the test program starts itself again with the shim
// loaded, and in there every write into the chosen folder fails with ENOSPC.
class DownloadJobFullDisk : public DownloadJobFixture, public ::testing::WithParamInterface<FullDiskCase> {
protected:
    static bool ShimLoaded() { return ::dlsym(RTLD_DEFAULT, "VdFullDiskShimLoaded") != nullptr; }

    static void RunWithTheShim()
    {
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(FULL_DISK_SHIM_PATH));
        // The sanitizers' runtime wants to come first; the shim only passes writes on.
        QString sanitizer = environment.value(QStringLiteral("ASAN_OPTIONS"));
        sanitizer += QStringLiteral(":verify_asan_link_order=0");
        environment.insert(QStringLiteral("ASAN_OPTIONS"), sanitizer);
        QProcess child;
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=%1.%2")
                         .arg(QString::fromLatin1(test->test_suite_name()), QString::fromLatin1(test->name()))});
        ASSERT_TRUE(child.waitForFinished(ChildTimeoutMilliseconds));
        const QByteArray output = child.readAll();
        EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << output.toStdString();
        EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
        EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
    }

    static void FillDisk(const QString& folder)
    {
        qputenv("VD_FULL_DISK_FOLDER", QFile::encodeName(QFileInfo(folder).canonicalFilePath()));
    }
};

// A write that fails for want of space says so, names the file that could not be written, and
// costs the user nothing: the file to be replaced stays as it was, and nothing else is left.
TEST_P(DownloadJobFullDisk, SaysWhichFileCouldNotBeWrittenAndKeepsTheOldOne)
{
    if (!ShimLoaded()) {
        RunWithTheShim();
        return;
    }
    const FullDiskCase& given = GetParam();
    const QString target = TargetFile(given.audio ? QStringLiteral("clip.mp3") : QStringLiteral("clip.flv"));
    {
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        ASSERT_EQ(old.write(OldContent), OldContent.size());
    }
    FillDisk(QFileInfo(target).absolutePath());
    answers.SaveAs(target);

    const DownloadRun run = Start(QStringLiteral("mp3-cbr"), given.audio);

    ASSERT_TRUE(run.started);
    WaitForCompletion(run);
    ExpectDismissed(run);
    qunsetenv("VD_FULL_DISK_FOLDER");
    const ShownMessage message = OnlyMessage();
    EXPECT_TRUE(message.text.startsWith(DownloadTexts::ErrorPrefix(QDir::toNativeSeparators(target))))
        << message.text.toStdString();
    EXPECT_TRUE(message.text.contains(QLatin1String("No space left on device"), Qt::CaseInsensitive))
        << message.text.toStdString();
    // The download fills the disk first, in either mode: it is the file that could not be written.
    const QString unwritten = run.tempPath;
    const QString rest = message.text.mid(DownloadTexts::ErrorPrefix(QDir::toNativeSeparators(target)).size());
    EXPECT_TRUE(rest.contains(QDir::toNativeSeparators(unwritten))) << message.text.toStdString();
    EXPECT_FALSE(message.text.contains(QLatin1String("Unknown error"))) << message.text.toStdString();
    EXPECT_EQ(FileContent(target), OldContent);
    EXPECT_EQ(TargetFolderFiles(), QStringList{QFileInfo(target).fileName()});
    EXPECT_TRUE(TemporaryFiles().isEmpty()) << TemporaryFiles().join(u", ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Disks, DownloadJobFullDisk,
                         ::testing::Values(FullDiskCase{"VideoDownloadBesideTheTarget", false},
                                           FullDiskCase{"AudioDownloadBesideTheTarget", true}),
                         [](const ::testing::TestParamInfo<FullDiskCase>& paramInfo) {
                             return std::string(paramInfo.param.name);
                         });

} // namespace
