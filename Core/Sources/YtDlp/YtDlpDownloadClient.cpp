// SPDX-License-Identifier: MIT

#include "YtDlpDownloadClient.h"

#include "YtDlpErrorLines.h"
#include "YtDlpException.h"
#include "YtDlpProcess.h"
#include "YtDlpProgress.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

namespace Quintrel::VideoDownload::Core {

namespace {

// Output that runs on this long without a line break is no line of ours; it is dropped.
constexpr qsizetype LongestLine = qsizetype{64} * 1024;

// yt-dlp reads its output name as a template: a '%' of the folder's path must stay a '%'.
QString OutputTemplate(const QString& folder)
{
    return QString(folder).replace(u'%', QStringLiteral("%%")) + QStringLiteral("/download.%(ext)s");
}

std::unique_ptr<QTemporaryDir> FolderBeside(const QString& fileName)
{
    auto folder = std::make_unique<QTemporaryDir>(
        QFileInfo(fileName).absoluteDir().filePath(QStringLiteral(".yt-dlp-XXXXXX")));
    if (!folder->isValid())
        throw TransferException(YtDlpDownloadClient::tr("No folder for yt-dlp's work could be made beside \"%1\": %2")
                                    .arg(fileName, folder->errorString()));
    return folder;
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
        throw TransferException(YtDlpDownloadClient::tr("yt-dlp's work file \"%1\" could not be written: %2")
                                    .arg(path, file.errorString()));
}

// yt-dlp reads "-f webm" as "the best format with picture and sound in WebM", not as the format
// of that id, whenever an id is also an extension; a filter on the id means the format itself. The
// value is quoted (unquoted, "0" matches nothing), with the quote the id does not contain.
QString FormatFilter(const QString& id)
{
    const QChar quote = id.contains(u'"') ? u'\'' : u'"';
    return QStringLiteral("b*[format_id=") + quote + id + quote + u']';
}

} // namespace

QString YtDlpDownloadClient::FormatSelection(const QString& offerId)
{
    QStringList filters;
    // "VIDEO+AUDIO" selects two formats for yt-dlp to merge.
    for (const QString& id : offerId.split(u'+'))
        filters << FormatFilter(id);
    return filters.join(u'+');
}

struct YtDlpDownloadClient::Transfer {
    Transfer(const YtDlpVideo& video, const QString& selector, QString targetFileName)
        : progress(video, selector)
        , fileName(std::move(targetFileName))
    {
    }

    // Declared first, so that the child has ended before its folder goes.
    std::unique_ptr<QTemporaryDir> folder;
    YtDlpProcess process;
    YtDlpProgress progress;
    YtDlpErrorLines errors;
    QByteArray pendingOutput;
    QString fileName;
    std::optional<QString> reportedPath;
    bool cancelled = false;
    std::optional<TransferException> error;
};

YtDlpDownloadClient::YtDlpDownloadClient(YtDlpExecutable ytDlp, std::optional<QString> proxyAddress, QObject* parent)
    : TransferClient(parent)
    , executable(std::move(ytDlp))
    , proxy(std::move(proxyAddress))
{
}

YtDlpDownloadClient::~YtDlpDownloadClient() = default;

std::optional<QString> YtDlpDownloadClient::WorkFolder() const
{
    if (!transfer || !transfer->folder)
        return std::nullopt;
    return transfer->folder->path();
}

QStringList YtDlpDownloadClient::Arguments(const QString& infoFile, const StreamOffer& offer,
                                           const QString& outputTemplate, const std::optional<QString>& proxy)
{
    QStringList arguments{QStringLiteral("--ignore-config"),
                          QStringLiteral("--no-playlist"),
                          QStringLiteral("--load-info-json"),
                          infoFile,
                          QStringLiteral("-f"),
                          FormatSelection(offer.Id)};
    if (offer.Id.contains(u'+'))
        arguments << QStringLiteral("--merge-output-format") << offer.Extension;
    // --print makes yt-dlp quiet, so --progress keeps the progress lines.
    arguments << QStringLiteral("--no-mtime") << QStringLiteral("--newline") << QStringLiteral("--progress")
              << QStringLiteral("--progress-template") << YtDlpProgress::Template() << QStringLiteral("--print")
              << YtDlpProgress::FilePathTemplate() << QStringLiteral("--socket-timeout") << QStringLiteral("15");
    if (proxy)
        arguments << QStringLiteral("--proxy") << *proxy;
    arguments << QStringLiteral("-o") << outputTemplate;
    return arguments;
}

void YtDlpDownloadClient::DownloadFileAsync(const YtDlpVideo& video, const StreamOffer& offer, const QString& fileName)
{
    if (transfer)
        throw TransferException(tr("This client is still busy with another download."));
    QFile target(fileName);
    if (!target.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw TransferException(tr("\"%1\" could not be created: %2").arg(fileName, target.errorString()));
    target.close();
    auto started = std::make_unique<Transfer>(video, offer.Id, fileName);
    started->folder = FolderBeside(fileName);
    transfer = std::move(started);
    try {
        StartProcess(video, offer);
    } catch (...) {
        transfer.reset();
        throw;
    }
    ReportTheServicesWait(video, offer);
}

void YtDlpDownloadClient::StartProcess(const YtDlpVideo& video, const StreamOffer& offer)
{
    Transfer& started = *transfer;
    const QString infoFile = started.folder->filePath(QStringLiteral("lookup.json"));
    WriteFile(infoFile, video.Json());
    connect(&started.process.Process(), &QProcess::readyReadStandardOutput, this, &YtDlpDownloadClient::OnOutput);
    connect(&started.process.Process(), &QProcess::readyReadStandardError, this,
            [this] { transfer->errors.Read(transfer->process.Process().readAllStandardError()); });
    connect(&started.process, &YtDlpProcess::Finished, this, &YtDlpDownloadClient::OnFinished);
    try {
        started.process.Start(executable.Program(),
                              executable.RunOptions()
                                  + Arguments(infoFile, offer, OutputTemplate(started.folder->path()), proxy));
    } catch (const YtDlpException& error) {
        throw TransferException(QString::fromUtf8(error.what()));
    }
}

// yt-dlp sleeps, silently under --print, until the service lets the formats be downloaded (the
// length of an advertisement): the user hears why nothing moves.
void YtDlpDownloadClient::ReportTheServicesWait(const YtDlpVideo& video, const StreamOffer& offer)
{
    qint64 until = 0;
    for (const QString& id : offer.Id.split(u'+')) {
        if (const YtDlpFormat* format = video.Format(id); format && format->AvailableAt)
            until = std::max(until, *format->AvailableAt);
    }
    const qint64 seconds = until - QDateTime::currentSecsSinceEpoch();
    if (seconds <= 0)
        return;
    const QString text = tr("The video service makes this download wait %1 s.").arg(seconds);
    // From the event loop, as every signal of a client.
    QMetaObject::invokeMethod(
        this, [this, text] { emit StatusReported(text); }, Qt::QueuedConnection);
}

void YtDlpDownloadClient::CancelAsync()
{
    // Once yt-dlp has ended, the completion on its way tells how it really ended.
    if (!transfer || transfer->cancelled || !transfer->process.IsRunning())
        return;
    transfer->cancelled = true;
    transfer->process.TerminateAsync();
}

bool YtDlpDownloadClient::IsBusy() const
{
    return transfer != nullptr;
}

void YtDlpDownloadClient::OnOutput()
{
    transfer->pendingOutput += transfer->process.Process().readAllStandardOutput();
    qsizetype end;
    while ((end = transfer->pendingOutput.indexOf('\n')) >= 0) {
        const QString line = QString::fromUtf8(transfer->pendingOutput.left(end)).trimmed();
        transfer->pendingOutput.remove(0, end + 1);
        if (const std::optional<QString> path = YtDlpProgress::FilePath(line))
            transfer->reportedPath = path;
        else if (const std::optional<DownloadProgressChangedEventArgs> progress = transfer->progress.Read(line))
            emit DownloadProgressChanged(*progress);
    }
    if (transfer->pendingOutput.size() > LongestLine)
        transfer->pendingOutput.clear();
}

void YtDlpDownloadClient::OnFinished()
{
    OnOutput();
    transfer->errors.Read(transfer->process.Process().readAllStandardError());
    transfer->errors.Finish();
    transfer->error = Outcome();
    if (transfer->error) {
        const QString failure = QString::fromUtf8(transfer->error->what());
        const QString advice = executable.StaleVersionAdvice(QDate::currentDate());
        if (!advice.isEmpty() && YtDlpExecutable::CanBeTheVersionsFault(failure))
            transfer->error = TransferException(failure + u'\n' + advice);
    }
    // Whatever yt-dlp left of partial, fragment and merge files goes now.
    transfer->folder.reset();
    QMetaObject::invokeMethod(this, &YtDlpDownloadClient::DeliverCompletion, Qt::QueuedConnection);
}

std::optional<TransferException> YtDlpDownloadClient::Outcome()
{
    const YtDlpProcess& process = transfer->process;
    if (transfer->cancelled)
        return std::nullopt;
    const QString lastError = transfer->errors.LastError();
    if (!process.ExitedNormally() || process.ExitCode() != 0) {
        if (!lastError.isEmpty())
            return TransferException(QStringLiteral("yt-dlp: ") + lastError);
        if (!process.ExitedNormally())
            return TransferException(tr("yt-dlp stopped unexpectedly during the download."));
        // A traceback ends in the line that names its cause.
        if (!transfer->errors.LastLine().isEmpty())
            return TransferException(
                tr("yt-dlp ended with exit status %1: %2").arg(process.ExitCode()).arg(transfer->errors.LastLine()));
        return TransferException(tr("yt-dlp ended with exit status %1 without saying why.").arg(process.ExitCode()));
    }
    if (!transfer->reportedPath)
        return TransferException(tr("yt-dlp finished without naming the file it downloaded."));
    const QFileInfo downloaded(*transfer->reportedPath);
    // Only a file of yt-dlp's own folder is moved: the path comes from the child's output.
    if (!downloaded.isFile() || downloaded.absoluteDir() != QDir(transfer->folder->path()))
        return TransferException(tr("The file that yt-dlp downloaded is not there."));
    std::error_code failure;
    std::filesystem::rename(QFile::encodeName(downloaded.absoluteFilePath()).toStdString(),
                            QFile::encodeName(transfer->fileName).toStdString(), failure);
    if (failure)
        return TransferException(tr("The downloaded file could not be moved to \"%1\": %2")
                                     .arg(transfer->fileName, QString::fromStdString(failure.message())));
    return std::nullopt;
}

void YtDlpDownloadClient::DeliverCompletion()
{
    const AsyncCompletedEventArgs outcome(transfer->cancelled, transfer->error);
    // Released first, so that a handler may start the next transfer or let go of this client.
    transfer.reset();
    emit DownloadFileCompleted(outcome);
}

} // namespace Quintrel::VideoDownload::Core
