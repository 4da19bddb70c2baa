// SPDX-License-Identifier: MIT

#include "Core/TransferException.h"
#include "Core/Sources/YtDlp/YtDlpDownloadClient.h"

#include "tests/support/FakeYtDlp.h"
#include "TransferRecorder.h"

#include "tests/support/QStringPrinter.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTest>

#include <memory>

namespace Quintrel::VideoDownload::Core {
namespace {

using Testing::TemporaryFolder;

// The fake does what the "id" of the saved lookup says.
YtDlpVideo Video(const char* mode)
{
    // The formats cover the cases the tests need: 18 has picture and sound, 137 is picture alone
    // with a size of 1000, and 140 is sound alone without a size. The mode goes into the JSON
    // unescaped, so it must hold no quote or backslash.
    return YtDlpVideo::FromJson(QByteArrayLiteral(R"({"id": ")") + mode + R"(", "title": "Fake", "formats": [
        {"format_id": "18", "url": "https://v.example/18", "ext": "mp4", "vcodec": "avc1", "acodec": "mp4a.40.2"},
        {"format_id": "137", "url": "https://v.example/137", "ext": "mp4", "vcodec": "avc1", "acodec": "none", "filesize": 1000},
        {"format_id": "140", "url": "https://v.example/140", "ext": "m4a", "vcodec": "none", "acodec": "mp4a.40.2"}]})");
}

// Its id must match a format in Video(). It has no '+', so nothing is merged.
const StreamOffer Progressive{QStringLiteral("18"), QStringLiteral("mp4"), QStringLiteral("MP4 360p")};

// Gives "(missing)" for a file that cannot be opened. A test that expects an empty QByteArray thus
// proves that the file is there and empty, which a plain empty result would not.
QByteArray FileContent(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArrayLiteral("(missing)");
}

// Gives each test its own folder, fake and client, so no files or processes carry over from one
// test to the next.
class YtDlpDownload : public ::testing::Test {
protected:
    // The folder must exist before a download starts, since the client makes the target file but
    // not the folders above it.
    YtDlpDownload()
    {
        // A '%' in the path must reach yt-dlp as a '%', not as part of its output template.
        QDir().mkpath(Folder());
    }

    QString Folder() const { return QString::fromStdString(root.File("100% sure")); }
    QString Target() const { return Folder() + QStringLiteral("/video.mp4"); }
    // Everything in the target's folder, hidden entries included.
    QStringList Left() const
    {
        // Hidden entries count, so a work folder left behind is noticed even if its name starts
        // with a dot. Sorting by name lets the tests compare with a fixed list.
        return QDir(Folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

    // The order of these members matters. They are destroyed from the last to the first, so the
    // client can still end its processes and remove its files while the folder exists.
    TemporaryFolder root;
    FakeYtDlp fake;
    // Held by pointer so that a test can destroy the client in the middle of a transfer.
    std::unique_ptr<YtDlpDownloadClient> client = std::make_unique<YtDlpDownloadClient>(FakeYtDlp::Fresh(),
                                                                                        std::nullopt);
    // Built from *client, so it has to be declared after it.
    TransferRecorder recorder{*client};
};

// Formats the service lets out only later make yt-dlp wait without a word: the client says why.
TEST_F(YtDlpDownload, TheServicesWaitIsToldBeforeTheBytesCome)
{
    // Seconds since the epoch, 30 ahead of now; it becomes the format's "available_at".
    const qint64 later = QDateTime::currentSecsSinceEpoch() + 30;
    const YtDlpVideo video = YtDlpVideo::FromJson(QByteArrayLiteral(R"({"id": "progress", "title": "Fake", "formats": [
        {"format_id": "18", "url": "https://v.example/18", "ext": "mp4", "vcodec": "avc1", "acodec": "mp4a.40.2",
         "available_at": )") + QByteArray::number(later)
                                                  + "}]}");
    QStringList told;
    // Connected before the start, so a status sent too early, inside the call, would be caught by
    // the check that follows it.
    QObject::connect(client.get(), &TransferClient::StatusReported, [&told](const QString& text) { told << text; });
    client->DownloadFileAsync(video, Progressive, Target());
    EXPECT_TRUE(told.isEmpty()) << "told inside the call";
    ASSERT_TRUE(recorder.WaitForCompletion());

    // One message for the whole wait, not one for each second of it.
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].startsWith(QStringLiteral("The video service makes this download wait ")))
        << told[0].toStdString();
    // Takes the last word but one, which must be the number of seconds. Any other word gives 0
    // from toInt and falls outside the range below.
    const int seconds = told[0].section(u' ', -2, -2).toInt();
    // Up to two seconds may pass between taking the time above and the message, so 28 to 30 are
    // accepted.
    EXPECT_TRUE(seconds >= 28 && seconds <= 30) << told[0].toStdString();
}

TEST_F(YtDlpDownload, TheFileArrivesWithProgressThenOneCompletion)
{
    client->DownloadFileAsync(Video("progress"), Progressive, Target());
    // Busy as soon as the call returns, before any event is handled.
    EXPECT_TRUE(client->IsBusy());
    ASSERT_TRUE(recorder.WaitForCompletion());
    // Lets events that are still queued arrive, so that a second completion or a late report would
    // be seen by the checks below.
    TransferRecorder::DeliverQueued();

    ASSERT_EQ(recorder.completions.size(), 1u);
    EXPECT_FALSE(recorder.completions[0].Cancelled());
    EXPECT_FALSE(recorder.completions[0].Error().has_value()) << recorder.completions[0].Error()->what();
    EXPECT_EQ(FileContent(Target()), QByteArrayLiteral("fake video bytes"));
    EXPECT_EQ(Left(), QStringList{QStringLiteral("video.mp4")}) << "yt-dlp's folder goes";
    // Lines that are no report, or a report without bytes, count for nothing.
    const std::vector<std::pair<qint64, qint64>> expected{{1000, 4000}, {2000, 4000}, {4000, 4000}};
    std::vector<std::pair<qint64, qint64>> reported;
    for (const DownloadProgressChangedEventArgs& report : recorder.progress)
        reported.emplace_back(report.BytesReceived(), report.TotalBytesToReceive());
    // The whole sequence is compared: 1000, 2000 and 4000 of 4000, with no report missing,
    // repeated or out of order.
    EXPECT_EQ(reported, expected);
    EXPECT_FALSE(recorder.progressAfterCompletion);
    EXPECT_FALSE(recorder.reportOnAnotherThread);
    EXPECT_FALSE(client->IsBusy());
}

TEST_F(YtDlpDownload, MergedFormatsReportTheirSumAndGiveOneFile)
{
    // Two ids joined by '+' ask for both formats, and the extension names the container they are
    // merged into.
    const StreamOffer merged{QStringLiteral("137+140"), QStringLiteral("mkv"), QStringLiteral("MKV")};
    client->DownloadFileAsync(Video("merged"), merged, Target());
    ASSERT_TRUE(recorder.WaitForCompletion());

    ASSERT_FALSE(recorder.completions[0].Error().has_value()) << recorder.completions[0].Error()->what();
    EXPECT_EQ(FileContent(Target()), QByteArrayLiteral("merged"));
    ASSERT_FALSE(recorder.progress.empty());
    // The size of 137 is known, 1000, but a total made of it alone would be too small. While one
    // part is unknown, the total is -1.
    EXPECT_EQ(recorder.progress.front().TotalBytesToReceive(), -1) << "140 has no size in the lookup";
    // By the last report the bytes of both parts are counted together and the total is known: 1200
    // of 1200.
    EXPECT_EQ(recorder.progress.back().BytesReceived(), 1200);
    EXPECT_EQ(recorder.progress.back().TotalBytesToReceive(), 1200);
}

TEST_F(YtDlpDownload, FailuresComeAsTheCompletionsErrorAndLeaveOnlyTheEmptyFile)
{
    // Each row gives the fake's mode, the exact error text and the folder's entries afterwards,
    // sorted by name as Left() returns them.
    const struct {
        const char* mode;
        const char* message;
        QStringList left;
    } rows[] = {
        {"fails", "yt-dlp: unable to download video data: HTTP Error 403: Forbidden", {QStringLiteral("video.mp4")}},
        // No "ERROR:" line: the traceback's last line names the cause.
        {"traceback",
         "yt-dlp ended with exit status 1: yt_dlp.utils.DownloadError: Requested format is not available",
         {QStringLiteral("video.mp4")}},
        // A child that dies mid-line, leaving a child of its own and a partial file.
        {"dies", "yt-dlp: connection reset by peer", {QStringLiteral("video.mp4")}},
        {"no-file", "The file that yt-dlp downloaded is not there.", {QStringLiteral("video.mp4")}},
        {"no-path", "yt-dlp finished without naming the file it downloaded.", {QStringLiteral("video.mp4")}},
        // A path from the child's output that lies outside yt-dlp's folder is never moved.
        {"outside",
         "The file that yt-dlp downloaded is not there.",
         {QStringLiteral("elsewhere.mp4"), QStringLiteral("video.mp4")}},
    };
    // One client runs all the rows, so each failure must leave it ready for the next start, with
    // the empty target of the row before already in place. "outside" has to stay last: its
    // elsewhere.mp4 remains in the folder and would show up in the list of any later row.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.mode);
        // Without this, completions[0] would still be that of the first row.
        recorder.completions.clear();
        client->DownloadFileAsync(Video(row.mode), Progressive, Target());
        ASSERT_TRUE(recorder.WaitForCompletion());

        ASSERT_EQ(recorder.completions.size(), 1u);
        EXPECT_FALSE(recorder.completions[0].Cancelled());
        ASSERT_TRUE(recorder.completions[0].Error().has_value());
        EXPECT_EQ(std::string(recorder.completions[0].Error()->what()), row.message);
        EXPECT_EQ(Left(), row.left);
        // Empty, and not "(missing)": the target made at the start stays, with none of the partial
        // bytes in it.
        EXPECT_EQ(FileContent(Target()), QByteArray());
        EXPECT_TRUE(fake.NoneLiving());
    }
    // The file outside the work folder keeps its place and content, although the fake named it as
    // the download.
    EXPECT_EQ(FileContent(Folder() + QStringLiteral("/elsewhere.mp4")), QByteArrayLiteral("not the download"));
}

TEST_F(YtDlpDownload, AStaleYtDlpAddsTheAdviceToUpdate)
{
    // Has its own client and recorder; the fixture's client stays idle in this test.
    YtDlpDownloadClient stale(FakeYtDlp::Stale(), std::nullopt);
    TransferRecorder staleRecorder(stale);
    stale.DownloadFileAsync(Video("fails"), Progressive, Target());
    ASSERT_TRUE(staleRecorder.WaitForCompletion());

    ASSERT_TRUE(staleRecorder.completions[0].Error().has_value());
    const std::string message = staleRecorder.completions[0].Error()->what();
    // rfind with position 0 finds the text just at the very start, so this means "begins with".
    // The error itself comes first and the version follows on a new line; the rest of the advice
    // is not compared.
    EXPECT_EQ(message.rfind("yt-dlp: unable to download video data: HTTP Error 403: Forbidden\nyt-dlp 2023.03.04 is ",
                            0),
              0u)
        << message;
}

TEST_F(YtDlpDownload, CancelEndsEveryProcessAndLeavesOnlyTheEmptyFile)
{
    // The second fake ignores SIGTERM and must be killed when the grace time is over.
    for (const char* mode : {"partial-then-hang", "partial-ignores-sigterm"}) {
        SCOPED_TRACE(mode);
        // Both lists are emptied. With old progress left in, the wait below would end at once, and
        // the cancel could come before the second fake has written anything.
        recorder.completions.clear();
        recorder.progress.clear();
        client->DownloadFileAsync(Video(mode), Progressive, Target());
        // A report proves that the process is running. Cancelling earlier would test little, as
        // there might be no process or partial file yet.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !recorder.progress.empty(); }, 20'000));
        EXPECT_GT(Left().size(), 1) << "the fake's partial files are there";

        client->CancelAsync();
        // The caller can finish its own work after CancelAsync before the completion arrives;
        // until then the client counts as busy.
        EXPECT_TRUE(client->IsBusy()) << "the completion never comes inside the call";
        ASSERT_TRUE(recorder.WaitForCompletion());

        ASSERT_EQ(recorder.completions.size(), 1u);
        // A cancelled transfer is no failure: the flag is set and the error stays empty.
        EXPECT_TRUE(recorder.completions[0].Cancelled());
        EXPECT_FALSE(recorder.completions[0].Error().has_value());
        EXPECT_EQ(Left(), QStringList{QStringLiteral("video.mp4")});
        EXPECT_TRUE(fake.NoneLiving());
    }
}

// The folder of yt-dlp's work is named while it is there, for the journal of the download's files.
TEST_F(YtDlpDownload, NamesItsWorkFolderWhileTheTransferRuns)
{
    EXPECT_FALSE(client->WorkFolder().has_value());
    client->DownloadFileAsync(Video("partial-then-hang"), Progressive, Target());

    // Asked without handling any event in between, so the folder has to exist and be named by the
    // time DownloadFileAsync returns.
    const std::optional<QString> folder = client->WorkFolder();
    ASSERT_TRUE(folder.has_value());
    EXPECT_TRUE(QFileInfo(*folder).isDir());
    // The folder lies directly beside the target and not in the system's folder for temporary
    // files.
    EXPECT_EQ(QFileInfo(*folder).absolutePath(), Folder());
    EXPECT_TRUE(Left().contains(QFileInfo(*folder).fileName())) << Left().join(u", ").toStdString();

    client->CancelAsync();
    ASSERT_TRUE(recorder.WaitForCompletion());
    EXPECT_FALSE(client->WorkFolder().has_value());
    // Checked through the copy taken earlier, because the client has forgotten the name by now.
    EXPECT_FALSE(QFileInfo::exists(*folder));
}

TEST_F(YtDlpDownload, DestroyingTheClientMidwayEndsEveryProcessAndRemovesItsFiles)
{
    client->DownloadFileAsync(Video("partial-ignores-sigterm"), Progressive, Target());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !recorder.progress.empty(); }, 20'000));

    // The fake ignores SIGTERM, so the destructor cannot just ask it to stop: no client is left
    // afterwards to kill it or to remove its files.
    client.reset();
    TransferRecorder::DeliverQueued();

    // Nothing may be reported for a client that is gone, not even from events queued before its
    // end.
    EXPECT_TRUE(recorder.completions.empty());
    EXPECT_EQ(Left(), QStringList{QStringLiteral("video.mp4")});
    EXPECT_TRUE(fake.NoneLiving());
}

TEST_F(YtDlpDownload, WhatCannotStartThrowsAndStartsNothing)
{
    // A target whose folder does not exist is refused in the call itself, and the missing folders
    // are not created.
    EXPECT_THROW(client->DownloadFileAsync(Video("progress"), Progressive,
                                           Folder() + QStringLiteral("/no/such/file.mp4")),
                 TransferException);
    // A program that cannot be started also throws from the call instead of giving a completion,
    // and the client is free again afterwards.
    YtDlpDownloadClient missing(YtDlpExecutable(QStringLiteral("/nonexistent/yt-dlp"), QString()), std::nullopt);
    EXPECT_THROW(missing.DownloadFileAsync(Video("progress"), Progressive, Target()), TransferException);
    EXPECT_FALSE(missing.IsBusy());
    EXPECT_EQ(Left(), QStringList{QStringLiteral("video.mp4")}) << "the file is made at once, yt-dlp's folder goes";

    client->DownloadFileAsync(Video("partial-then-hang"), Progressive, Target());
    // A busy client refuses a second download. The first must go on undisturbed, which the
    // cancelled completion below shows.
    EXPECT_THROW(client->DownloadFileAsync(Video("progress"), Progressive, Target()), TransferException);
    client->CancelAsync();
    ASSERT_TRUE(recorder.WaitForCompletion());
    EXPECT_TRUE(recorder.completions[0].Cancelled());
    EXPECT_TRUE(fake.NoneLiving());
}

// An id that is also an extension ("webm", "mp4") would be read as "the best WebM with picture
// and sound"; a filter on the id, quoted, means the format itself.
TEST(YtDlpDownloadArguments, FormatsAreChosenByAQuotedFilterOnTheirIds)
{
    // In yt-dlp "b*" also matches formats with picture or sound alone, where "b" asks for both. An
    // id with '+' is split and each part gets its own filter, so "137+140" gives two joined by
    // '+'. An id that holds a double quote is put in single quotes.
    const std::pair<const char*, const char*> rows[] = {
        {"webm", R"(b*[format_id="webm"])"},        {"0", R"(b*[format_id="0"])"},
        {"251-drc", R"(b*[format_id="251-drc"])"},  {"137+140", R"(b*[format_id="137"]+b*[format_id="140"])"},
        {R"(odd"id)", R"(b*[format_id='odd"id'])"},
    };
    for (const auto& [id, selection] : rows)
        EXPECT_EQ(YtDlpDownloadClient::FormatSelection(QString::fromUtf8(id)), QString::fromUtf8(selection)) << id;
}

TEST(YtDlpDownloadArguments, FormatMergeAndOutputAsYtDlpNeedsThem)
{
    const StreamOffer merged{QStringLiteral("137+140"), QStringLiteral("mp4"), QString()};
    // Builds the list without starting a process, so the paths need not exist.
    const QStringList arguments = YtDlpDownloadClient::Arguments(QStringLiteral("/w/lookup.json"), merged,
                                                                 QStringLiteral("/w/download.%(ext)s"),
                                                                 QStringLiteral("http://127.0.0.1:3128"));
    // Gives the argument right after an option, which checks that the two stand together. An
    // option that is absent or comes last gives "(none)" instead of an index past the end.
    const auto after = [&](const char* option) {
        const qsizetype index = arguments.indexOf(QLatin1String(option));
        return index >= 0 && index + 1 < arguments.size() ? arguments[index + 1] : QStringLiteral("(none)");
    };
    EXPECT_EQ(after("--load-info-json"), QStringLiteral("/w/lookup.json"));
    EXPECT_EQ(after("-f"), QStringLiteral("b*[format_id=\"137\"]+b*[format_id=\"140\"]"));
    EXPECT_EQ(after("--merge-output-format"), QStringLiteral("mp4"));
    EXPECT_EQ(after("--proxy"), QStringLiteral("http://127.0.0.1:3128"));
    // The output template is passed on unchanged; yt-dlp itself fills in %(ext)s.
    EXPECT_EQ(after("-o"), QStringLiteral("/w/download.%(ext)s"));
    // --ignore-config keeps the user's own yt-dlp settings from changing the result, and --newline
    // puts each progress report on a line of its own, so that it can be read line by line.
    for (const char* option : {"--ignore-config", "--no-mtime", "--newline", "--progress"})
        EXPECT_TRUE(arguments.contains(QLatin1String(option))) << option;

    // The opposite case: one format and no proxy. Both options must be missing entirely, and not
    // be there with an empty value.
    const QStringList single = YtDlpDownloadClient::Arguments(QStringLiteral("/w/lookup.json"), Progressive,
                                                              QStringLiteral("/w/download.%(ext)s"), std::nullopt);
    EXPECT_FALSE(single.contains(QStringLiteral("--merge-output-format")));
    EXPECT_FALSE(single.contains(QStringLiteral("--proxy")));
}

} // namespace
} // namespace Quintrel::VideoDownload::Core
