// SPDX-License-Identifier: MIT

#include "VideoDownloader.h"

#include "DownloadPanel.h"
#include "DownloadProgressWindow.h"
#include "DownloadTarget.h"
#include "DownloadTask.h"
#include "DownloadTexts.h"
#include "ProposedFileName.h"
#include "RunningDownloads.h"
#include "SaveFolder.h"
#include "StreamSource.h"
#include "YtDlpInstallation.h"

#include "Audio/AudioFileError.h"
#include "Audio/FlvAudioExtractor.h"
#include "Audio/SiblingFile.h"
#include "Core/Sources/AddressRefusedException.h"
#include "Core/Sources/Classic/ClassicAddress.h"
#include "Core/Sources/Classic/StreamFilterEntries.h"
#include "Core/Sources/SourceRegistry.h"
#include "Core/Sources/YtDlp/YtDlpTexts.h"
#include "Host/Forms/MessageDisplay.h"
#include "Host/Framework/UserCancelException.h"
#include "Host/Platform/Application.h"
#include "Host/Platform/MessageBox.h"
#include "Host/Platform/SaveFileDialog.h"
#include "Host/Widgets/WaitDialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkCookieJar>
#include <QTemporaryFile>
#include <QUrl>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

namespace Quintrel::VideoDownload::Presentation {

using Core::AsyncCompletedEventArgs;
using Core::DownloadProgressChangedEventArgs;
using Framework::ComponentModel::UserCancelException;
using Platform::MessageBox;
using Platform::MessageBoxButtons;
using Platform::MessageBoxIcon;
using Windows::Forms::MessageDisplay;
using Windows::Forms::Widgets::WaitDialog;

namespace {

constexpr qint64 SmallestDownload = 4;

std::shared_ptr<QNetworkCookieJar>& SharedCookieSlot()
{
    static std::shared_ptr<QNetworkCookieJar> jar;
    return jar;
}

std::string LocalPath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

QString FromLocalPath(const std::string& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path));
}

QString Quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QString SystemReason(int errorNumber)
{
    return QString::fromLocal8Bit(std::strerror(errorNumber));
}

// The download goes into the user's temporary folder under a name of its own; the file stays
// when this object goes, since the job deletes it once it has taken the audio out.
QString NewTemporaryFile()
{
    // Qt gives no temporary folder at all when the one named is not there; a file would then be
    // made in the working folder.
    const QString folder = QDir::tempPath();
    if (folder.isEmpty()) {
        const QString named = QDir::cleanPath(qEnvironmentVariable("TMPDIR"));
        throw std::runtime_error(
            DownloadTexts::NoTemporaryFile(QDir::toNativeSeparators(named), DownloadTexts::NoSuchFolder())
                .toStdString());
    }
    QTemporaryFile file(QDir(folder).filePath(QStringLiteral("videodownload-XXXXXX.flv")));
    file.setAutoRemove(false);
    if (!file.open()) {
        throw std::runtime_error(
            DownloadTexts::NoTemporaryFile(QDir::toNativeSeparators(folder), file.errorString()).toStdString());
    }
    return file.fileName();
}

} // namespace

VideoDownloader::~VideoDownloader() = default;

const std::shared_ptr<QNetworkCookieJar>& VideoDownloader::SharedCookies()
{
    auto& jar = SharedCookieSlot();
    if (!jar)
        jar = std::make_shared<QNetworkCookieJar>();
    return jar;
}

RunningDownloads& VideoDownloader::ActiveTasks()
{
    static RunningDownloads tasks;
    return tasks;
}

void VideoDownloader::ReleaseSharedState()
{
    ActiveTasks().Clear();
    SharedCookieSlot().reset();
}

bool VideoDownloader::Download(QString address)
{
    TargetPath.reset();
    if (address.trimmed().isEmpty()) {
        MessageDisplay::ShowMessage(DownloadTexts::NoAddress(), DownloadTexts::NoAddressCaption(), Owner());
        return false;
    }
    if (!Attempt([this] { source = ChosenSource(); }) || !Accept(address)
        || !Attempt([this, &address] { LoadVideoInfo(address); }))
        return false;
    const int entry = ChooseTargetFile(offers.Filter(), offers.PreselectedEntry(), offers.DefaultExtension,
                                       service->PageAddress());
    if (entry == 0)
        return false;
    const Core::StreamOffer offer = offers.OfEntry(entry);
    extractsAudio = offer.ExtractsFlvAudio();
    if (!PrepareFiles())
        return false;
    return StartTransfer([this, &offer] { StartClient(offer); });
}

// A step of the start request before the transfer: its failure is shown, the user's cancel is not.
bool VideoDownloader::Attempt(const std::function<void()>& step) const
{
    try {
        step();
    } catch (const UserCancelException&) {
        return false;
    } catch (...) {
        MessageDisplay::ShowError(std::current_exception(), Owner());
        return false;
    }
    return true;
}

std::shared_ptr<const Core::IStreamSource> VideoDownloader::ChosenSource() const
{
    const Core::SourceTools tools{[this] { return FoundYtDlp(); }, &YtDlpInstallation::NotFoundMessage,
                                  YtDlpLookupMilliseconds};
    return Core::SourceRegistry::For(StreamSource::Chosen(), tools);
}

// Usually found long before, while the window opened; a yt-dlp that does not tell its version
// keeps the look-up going for seconds, which the user may wait for or cancel.
std::optional<Core::YtDlpExecutable> VideoDownloader::FoundYtDlp() const
{
    const QFuture<YtDlpInstallation::Result> lookup = YtDlpInstallation::Lookup();
    // Ready a moment before the future counts as finished.
    if (lookup.isResultReadyAt(0))
        return lookup.result();
    return WaitDialog::Run([lookup] { return lookup.result(); }, Core::YtDlpTexts::FindCaption(), true, Owner());
}

bool VideoDownloader::Accept(QString& address) const
{
    try {
        address = source->Accept(address);
    } catch (const Core::AddressRefusedException& refused) {
        MessageDisplay::ShowMessage(QString::fromUtf8(refused.what()), refused.Caption(), Owner());
        return false;
    }
    return true;
}

void VideoDownloader::Cancel()
{
    if (Client)
        Client->CancelAsync();
    Client = nullptr;
}

QString VideoDownloader::NormalizeAddress(QString address) const
{
    return Core::ClassicAddress::Normalize(std::move(address));
}

void VideoDownloader::LoadVideoInfo(const QString& address)
{
    // The token ends the request when the user cancels, instead of leaving it to run out.
    service = WaitDialog::Run(
        [lookUp = source, address](const Framework::Threading::CancellationToken& cancellation) {
            return lookUp->LookUp(address, cancellation);
        },
        source->WaitCaption(), true, Owner());
    title = service->Title();
    offers = service->Offers(AudioMode);
}

QString VideoDownloader::GetFormatFilter(std::uint8_t itag, bool audio)
{
    return Core::StreamFilterEntries::Entry(itag, audio);
}

std::vector<QString> VideoDownloader::FilesWritten() const
{
    std::vector<QString> files;
    if (!writtenTarget.isEmpty())
        files.push_back(writtenTarget);
    if (!TempPath.isEmpty())
        files.push_back(TempPath);
    return files;
}

void VideoDownloader::OnProgressChanged(const DownloadProgressChangedEventArgs& e)
{
    emit ProgressChanged(this, e);
}

QWidget* VideoDownloader::Owner() const
{
    return Panel ? Panel->window() : nullptr;
}

int VideoDownloader::ChooseTargetFile(const QString& filter, int preselected, const QString& defaultExtension,
                                      const QString& pageAddress)
{
    Platform::SaveFileDialog dialog;
    dialog.SetFilter(filter);
    dialog.SetDefaultExt(defaultExtension);
    dialog.SetFilterIndex(preselected);
    dialog.SetFileName(ProposedFileName::For(title, pageAddress, DownloadTexts::DefaultFileName(AudioMode),
                                             dialog.FilterIndexExtension()));
    dialog.SetInitialDirectory(SaveFolder::Initial());
    dialog.SetAddExtension(true);
    dialog.SetRestoreDirectory(true);
    if (!dialog.ShowDialog(Owner()))
        return 0;
    TargetPath = dialog.FileName();
    SaveFolder::Remember(*TargetPath);
    return dialog.FilterIndex();
}

bool VideoDownloader::PrepareFiles()
{
    try {
        ClaimFiles();
    } catch (...) {
        FailToStart(std::current_exception());
        return false;
    }
    return true;
}

// Everything about the target is settled before any byte is downloaded. A file that becomes the
// target as it comes is downloaded beside it, so that the finished download replaces it with one
// rename and a failed one leaves it as it was; an FLV file whose audio is taken out is downloaded
// into the temporary folder and the audio written beside its file by the extraction.
void VideoDownloader::ClaimFiles()
{
    writtenTarget = DownloadTarget::Check(*TargetPath);
    RequireNoOtherDownloadWrites();
    if (extractsAudio) {
        MakePlaceholder();
        TempPath = NewTemporaryFile();
    } else {
        TempPath = FromLocalPath(Audio::SiblingFile::Create(LocalPath(writtenTarget)));
    }
    download = OwnedFile(TempPath);
}

void VideoDownloader::RequireNoOtherDownloadWrites() const
{
    const std::shared_ptr<DownloadTask> other = ActiveTasks().Writing(writtenTarget);
    if (!other)
        return;
    const VideoDownloader& writer = *other->Downloader;
    throw std::runtime_error(
        DownloadTexts::TargetInUse(UserFileName(), writer.title, writer.UserFileName()).toStdString());
}

// The empty placeholder keeps the chosen name taken while the stream downloads. A file already
// there is left as it is until the audio replaces it; either way, a folder in which the audio
// could not be written is found out now rather than after the whole download.
void VideoDownloader::MakePlaceholder()
{
    const QByteArray file = QFile::encodeName(writtenTarget);
    const int descriptor = ::open(file.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor >= 0) {
        ::close(descriptor);
        placeholder = OwnedFile(writtenTarget);
        return;
    }
    int errorNumber = errno;
    if (errorNumber == EEXIST) {
        const QByteArray folder = QFile::encodeName(QFileInfo(writtenTarget).absolutePath());
        if (::access(file.constData(), W_OK) == 0 && ::access(folder.constData(), W_OK) == 0)
            return;
        errorNumber = errno;
    }
    throw std::runtime_error(DownloadTexts::NoPlaceholder(UserFileName(), SystemReason(errorNumber)).toStdString());
}

bool VideoDownloader::StartTransfer(const std::function<void()>& startClient)
{
    try {
        auto task = std::make_shared<DownloadTask>();
        task->Downloader = shared_from_this();
        downloadTask = task;
        auto* window = new DownloadProgressWindow();
        task->AttachWindow(window, Owner());
        window->SetHeader(DownloadTexts::ProgressHeader());
        window->SetCaption(DownloadTexts::TitlePrefix() + title);
        ActiveTasks().Add(task);
        startClient();
    } catch (...) {
        FailToStart(std::current_exception());
        return false;
    }
    transferStarted = true;
    return true;
}

void VideoDownloader::StartClient(const Core::StreamOffer& offer)
{
    std::unique_ptr<Core::TransferClient> client = service->StartTransfer(offer, TempPath,
                                                                          QCoreApplication::instance());
    clientReplacesFile = client->ReplacesFile();
    Follow(client.release());
}

// The client belongs to the application until its completion has been delivered, and its
// connections hold the job, so that a job whose window is gone still cleans up its files.
void VideoDownloader::Follow(Core::TransferClient* client)
{
    Client = client;
    const std::shared_ptr<VideoDownloader> self = shared_from_this();
    connect(client, &Core::TransferClient::DownloadProgressChanged, this,
            [self](const DownloadProgressChangedEventArgs& e) { self->OnTransferProgress(e); });
    connect(client, &Core::TransferClient::DownloadFileCompleted, this,
            [self, client](const AsyncCompletedEventArgs& e) {
                client->deleteLater();
                self->OnTransferCompleted(e);
            });
}

void VideoDownloader::OnTransferProgress(const DownloadProgressChangedEventArgs& e)
{
    OnProgressChanged(e);
    const std::shared_ptr<DownloadTask> task = downloadTask.lock();
    if (!task)
        return;
    task->ReportProgress(e.ProgressPercentage());
    if (const std::optional<QString> detail = progressDetail.Update(e.BytesReceived(), e.TotalBytesToReceive()))
        task->ReportDetail(*detail);
}

void VideoDownloader::OnTransferCompleted(const AsyncCompletedEventArgs& e)
{
    RemoveFromActiveTasks();
    if (e.Cancelled()) {
        DeleteOwnedFiles();
        EndTask();
        return;
    }
    Client = nullptr;
    // A transfer that broke off or was refused is no download, however many bytes it wrote.
    if (e.Error()) {
        Fail(ErrorPrefix() + UserMessage(*e.Error()), MessageBoxIcon::Error);
        return;
    }
    // The finished download has taken the place of the file the client was given: it is the job's
    // own file, to be deleted should it fail the checks below.
    if (clientReplacesFile)
        download = OwnedFile(TempPath);
    try {
        FinishTransfer();
    } catch (const std::exception& failure) {
        Fail(ErrorPrefix() + UserMessage(failure), MessageBoxIcon::None);
    }
}

void VideoDownloader::FinishTransfer()
{
    const QFileInfo downloaded(TempPath);
    if (!downloaded.exists())
        throw std::runtime_error(DownloadTexts::DownloadGone().toStdString());
    if (downloaded.size() < SmallestDownload) {
        Fail(DownloadTexts::TooSmall(UserFileName()), MessageBoxIcon::Error);
        return;
    }
    if (extractsAudio) {
        FinishAudio();
        return;
    }
    Audio::SiblingFile::Replace(LocalPath(TempPath), LocalPath(writtenTarget));
    CompleteTask();
}

void VideoDownloader::FinishAudio()
{
    const ExtractionOutcome outcome = ExtractAudio(TempPath);
    if (outcome.failure) {
        Fail(ErrorPrefix() + *outcome.failure + QLatin1Char('\n'), MessageBoxIcon::Error);
        return;
    }
    if (!outcome.wroteAudio) {
        Fail(DownloadTexts::NoAudio(UserFileName(), outcome.warnings), MessageBoxIcon::Error);
        return;
    }
    download.Delete();
    CompleteTask();
    if (!outcome.warnings.isEmpty())
        Tell(outcome.warnings.join(QLatin1Char('\n')), MessageBoxIcon::Information);
}

VideoDownloader::ExtractionOutcome VideoDownloader::ExtractAudio(const QString& downloadedFile)
{
    ExtractionOutcome outcome;
    try {
        Audio::FlvAudioExtractor extractor(LocalPath(QFileInfo(downloadedFile).absoluteFilePath()));
        try {
            extractor.RunExtraction([this](std::string& proposed) { return ProvideOutputPath(proposed); });
        } catch (...) {
            extractor.Dispose();
            throw;
        }
        extractor.Dispose();
        for (const std::string& warning : extractor.WarningTexts())
            outcome.warnings << QString::fromStdString(warning);
        outcome.wroteAudio = extractor.HasAudioOutput();
    } catch (const std::exception& failure) {
        outcome.failure = UserMessage(failure);
    }
    return outcome;
}

// Whatever the extractor proposes, the audio goes into the file the user chose.
bool VideoDownloader::ProvideOutputPath(std::string& proposed)
{
    proposed = LocalPath(*TargetPath);
    return true;
}

void VideoDownloader::CompleteTask()
{
    const std::shared_ptr<DownloadTask> task = downloadTask.lock();
    if (DownloadProgressWindow* window = task ? task->ProgressWindow() : nullptr)
        window->Complete();
}

void VideoDownloader::Fail(const QString& text, MessageBoxIcon icon)
{
    DeleteOwnedFiles();
    EndTask();
    if (transferStarted)
        Tell(text, icon);
    else
        MessageDisplay::ShowError(std::runtime_error(text.toStdString()), Owner());
}

void VideoDownloader::FailToStart(const std::exception_ptr& failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        Fail(UserMessage(error), MessageBoxIcon::Error);
    } catch (...) {
        DeleteOwnedFiles();
        EndTask();
        MessageDisplay::ShowError(failure, Owner());
    }
}

void VideoDownloader::DeleteOwnedFiles()
{
    download.Delete();
    placeholder.Delete();
}

void VideoDownloader::RemoveFromActiveTasks()
{
    if (const std::shared_ptr<DownloadTask> task = downloadTask.lock())
        ActiveTasks().Remove(task);
}

void VideoDownloader::EndTask()
{
    const std::shared_ptr<DownloadTask> task = downloadTask.lock();
    if (!task)
        return;
    RemoveFromActiveTasks();
    task->Dismiss();
}

// Once the transfer has started, the job speaks through message boxes with the product's name.
void VideoDownloader::Tell(const QString& text, MessageBoxIcon icon) const
{
    MessageBox::Show(text, Platform::Application::ProductName(), MessageBoxButtons::OK, icon, Owner());
}

QString VideoDownloader::ErrorPrefix() const
{
    return DownloadTexts::ErrorPrefix(UserFileName());
}

QString VideoDownloader::UserFileName() const
{
    return QDir::toNativeSeparators(TargetPath.value_or(TempPath));
}

// The audio code's errors name the files it reads and writes; the user knows the download by the
// file it is for, and the target by the name chosen in the dialog.
QString VideoDownloader::UserMessage(const std::exception& failure) const
{
    const auto* fileError = dynamic_cast<const Audio::AudioFileError*>(&failure);
    if (!fileError)
        return QString::fromStdString(failure.what());
    const QString file = FromLocalPath(fileError->File());
    QString name = Quoted(QDir::toNativeSeparators(file));
    if (!TempPath.isEmpty() && DownloadTarget::Place(file) == DownloadTarget::Place(TempPath))
        name = DownloadTexts::DownloadFor(UserFileName());
    else if (!writtenTarget.isEmpty() && DownloadTarget::Place(file) == DownloadTarget::Place(writtenTarget))
        name = Quoted(UserFileName());
    return QString::fromStdString(fileError->NamingFileAs(name.toStdString()));
}

} // namespace Quintrel::VideoDownload::Presentation
