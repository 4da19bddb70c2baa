#include "VideoDownloader.h"

#include "DownloadPanel.h"
#include "DownloadProgressWindow.h"
#include "DownloadTask.h"
#include "DownloadTexts.h"
#include "ProposedFileName.h"
#include "SaveFolder.h"
#include "StreamChoice.h"
#include "StreamFilterEntries.h"
#include "VideoAddressTexts.h"

#include "Audio/FlvAudioExtractor.h"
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

#include <algorithm>
#include <stdexcept>

namespace Quintrel::VideoDownload::Presentation {

using Core::AsyncCompletedEventArgs;
using Core::DownloadProgressChangedEventArgs;
using Core::VideoInfo;
using Core::VideoStreamFormat;
using Framework::ComponentModel::UserCancelException;
using Platform::MessageBox;
using Platform::MessageBoxButtons;
using Platform::MessageBoxIcon;
using Windows::Forms::MessageDisplay;
using Windows::Forms::Widgets::WaitDialog;

namespace {

const QLatin1StringView VideoDefaultExtension{"flv"};
const QLatin1StringView AudioDefaultExtension{"mp3"};
constexpr qint64 SmallestDownload = 4;

std::shared_ptr<QNetworkCookieJar>& SharedCookieSlot()
{
    static std::shared_ptr<QNetworkCookieJar> jar;
    return jar;
}

// Deleting a file that is not there is no failure, and clean-up never reports its own failures.
void DeleteQuietly(const QString& path)
{
    if (!path.isEmpty())
        QFile::remove(path);
}

std::string LocalPath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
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
            DownloadTexts::NoTemporaryFile(QDir::toNativeSeparators(named), DownloadTexts::NoSuchFolder()).toStdString());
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

std::vector<std::shared_ptr<DownloadTask>>& VideoDownloader::ActiveTasks()
{
    static std::vector<std::shared_ptr<DownloadTask>> tasks;
    return tasks;
}

void VideoDownloader::ReleaseSharedState()
{
    ActiveTasks().clear();
    SharedCookieSlot().reset();
}

bool VideoDownloader::Download(QString address)
{
    TargetPath.reset();
    address = NormalizeAddress(address);
    if (!address.startsWith(VideoAddressTexts::CanonicalPrefix)) {
        MessageDisplay::ShowMessage(DownloadTexts::NotAVideoPage(address), DownloadTexts::NotAVideoPageCaption(),
                                    Owner());
        return false;
    }
    try {
        LoadVideoInfo(address);
    } catch (const UserCancelException&) {
        return false;
    } catch (...) {
        MessageDisplay::ShowError(std::current_exception(), Owner());
        return false;
    }
    const StreamChoice choice(*service, AudioMode);
    const int entry = ChooseTargetFile(choice);
    if (entry == 0)
        return false;
    const VideoStreamFormat stream = choice.StreamOf(entry);
    if (!PrepareFiles())
        return false;
    return StartTransfer(stream);
}

void VideoDownloader::Cancel()
{
    if (Client)
        Client->CancelAsync();
    Client = nullptr;
}

QString VideoDownloader::NormalizeAddress(QString address) const
{
    if (address.startsWith(VideoAddressTexts::AlternativePrefix))
        address = VideoAddressTexts::BasePrefix + address.mid(VideoAddressTexts::AlternativePrefix.size());
    else if (!address.startsWith(VideoAddressTexts::BasePrefix))
        address.prepend(VideoAddressTexts::BasePrefix);
    address = RewriteToCanonical(address, VideoAddressTexts::SecondMarker);
    address.replace(VideoAddressTexts::GeneralFragment, VideoAddressTexts::GeneralReplacement);
    if (address.startsWith(VideoAddressTexts::FirstRewritePrefix))
        address = RewriteToCanonical(address, VideoAddressTexts::FirstRewriteFragment);
    else if (address.startsWith(VideoAddressTexts::SecondRewritePrefix))
        address.replace(VideoAddressTexts::SecondRewriteFragment, VideoAddressTexts::SecondRewriteReplacement);
    return address;
}

// Replaces every fragment by the canonical one. The canonical fragment opens the query, so a query
// that followed the old fragment (youtu.be/ID?t=42) goes on with '&' instead of starting a second
// one, which would make "?t=42" part of the video id.
QString VideoDownloader::RewriteToCanonical(const QString& address, QLatin1StringView fragment)
{
    QString result;
    qsizetype from = 0;
    qsizetype found = address.indexOf(fragment);
    while (found >= 0) {
        result += QStringView(address).mid(from, found - from);
        result += VideoAddressTexts::CanonicalFragment;
        from = found + fragment.size();
        found = address.indexOf(fragment, from);
        const qsizetype query = address.indexOf(QLatin1Char('?'), from);
        if (query >= 0 && (found < 0 || query < found)) {
            result += QStringView(address).mid(from, query - from);
            result += QLatin1Char('&');
            from = query + 1;
        }
    }
    result += QStringView(address).mid(from);
    return result;
}

void VideoDownloader::LoadVideoInfo(const QString& address)
{
    service = WaitDialog::Run([address] { return VideoInfo::Create(address); }, DownloadTexts::WaitCaption(), true,
                              Owner());
    title = service->Title();
    if (ModeFormats().empty())
        throw std::runtime_error(DownloadTexts::NoStream().toStdString());
}

QString VideoDownloader::GetFormatFilter(std::uint8_t itag, bool audio)
{
    return StreamFilterEntries::Entry(itag, audio);
}

void VideoDownloader::OnProgressChanged(const DownloadProgressChangedEventArgs& e)
{
    emit ProgressChanged(this, e);
}

QWidget* VideoDownloader::Owner() const
{
    return Panel ? Panel->window() : nullptr;
}

std::vector<VideoStreamFormat> VideoDownloader::ModeFormats() const
{
    return AudioMode ? service->AudioFormats() : service->Formats();
}

int VideoDownloader::ChooseTargetFile(const StreamChoice& choice)
{
    Platform::SaveFileDialog dialog;
    dialog.SetFilter(choice.Filter());
    dialog.SetDefaultExt(AudioMode ? AudioDefaultExtension : VideoDefaultExtension);
    dialog.SetFilterIndex(choice.PreselectedEntry());
    dialog.SetFileName(ProposedFileName::For(title, service->PageAddress(), DownloadTexts::DefaultFileName(AudioMode),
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
    if (!AudioMode) {
        TempPath = *TargetPath;
        return true;
    }
    // The empty placeholder keeps the chosen name taken while the stream downloads; the download
    // goes on without it.
    QFile(*TargetPath).open(QIODevice::WriteOnly);
    try {
        TempPath = NewTemporaryFile();
    } catch (...) {
        ShowStartFailure(std::current_exception());
        DeleteFiles();
        return false;
    }
    return true;
}

bool VideoDownloader::StartTransfer(const VideoStreamFormat& stream)
{
    try {
        auto task = std::make_shared<DownloadTask>();
        task->Downloader = shared_from_this();
        downloadTask = task;
        auto* window = new DownloadProgressWindow();
        task->AttachWindow(window, Owner());
        window->SetHeader(DownloadTexts::ProgressHeader());
        window->SetCaption(DownloadTexts::TitlePrefix() + title);
        ActiveTasks().push_back(task);
        StartClient(stream);
    } catch (...) {
        ShowStartFailure(std::current_exception());
        DeleteFiles();
        EndTask();
        return false;
    }
    return true;
}

void VideoDownloader::ShowStartFailure(const std::exception_ptr& failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        MessageDisplay::ShowError(std::runtime_error(UserMessage(error).toStdString()), Owner());
    } catch (...) {
        MessageDisplay::ShowError(failure, Owner());
    }
}

// The client belongs to the application until its completion has been delivered, and its
// connections hold the job, so that a job whose window is gone still cleans up its files.
void VideoDownloader::StartClient(const VideoStreamFormat& stream)
{
    auto* client = new Core::CookieWebClient(QCoreApplication::instance());
    Client = client;
    const std::shared_ptr<VideoDownloader> self = shared_from_this();
    connect(client, &Core::WebClient::DownloadProgressChanged, this,
            [self](const DownloadProgressChangedEventArgs& e) { self->OnTransferProgress(e); });
    connect(client, &Core::WebClient::DownloadFileCompleted, this,
            [self, client](const AsyncCompletedEventArgs& e) {
                client->deleteLater();
                self->OnTransferCompleted(e);
            });
    try {
        client->DownloadFileAsync(QUrl(stream.Url(), QUrl::StrictMode), TempPath);
    } catch (...) {
        Client = nullptr;
        client->deleteLater();
        throw;
    }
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
        DeleteFiles();
        EndTask();
        return;
    }
    Client = nullptr;
    // A transfer that broke off or was refused is no download, however many bytes it wrote.
    if (e.Error()) {
        Tell(ErrorPrefix() + UserMessage(*e.Error()), MessageBoxIcon::Error);
        DeleteFiles();
        EndTask();
        return;
    }
    try {
        FinishTransfer();
    } catch (const std::exception& failure) {
        Tell(ErrorPrefix() + UserMessage(failure), MessageBoxIcon::None);
    }
}

void VideoDownloader::FinishTransfer()
{
    const QFileInfo download(TempPath);
    if (!download.exists())
        throw std::runtime_error(DownloadTexts::DownloadGone().toStdString());
    if (download.size() < SmallestDownload) {
        Tell(DownloadTexts::TooSmall(UserFileName()), MessageBoxIcon::Error);
        DeleteTargetInAudioMode();
        DeleteQuietly(TempPath);
        EndTask();
        return;
    }
    if (AudioMode) {
        const ExtractionOutcome outcome = ExtractAudio(TempPath);
        DeleteQuietly(TempPath);
        if (!outcome.wroteAudio) {
            DeleteQuietly(*TargetPath);
            EndTask();
            return;
        }
        CompleteTask();
        if (!outcome.warnings.isEmpty())
            Tell(outcome.warnings.join(QLatin1Char('\n')), MessageBoxIcon::Information);
        return;
    }
    CompleteTask();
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
            outcome.warnings << UserText(warning);
        outcome.wroteAudio = extractor.HasAudioOutput();
    } catch (const std::exception& failure) {
        Tell(ErrorPrefix() + UserMessage(failure) + QLatin1Char('\n'), MessageBoxIcon::Error);
        return outcome;
    }
    if (!outcome.wroteAudio)
        Tell(DownloadTexts::NoAudio(UserFileName(), outcome.warnings), MessageBoxIcon::Error);
    return outcome;
}

// Whatever the extractor proposes, the audio goes into the file the user chose.
bool VideoDownloader::ProvideOutputPath(std::string& proposed)
{
    DeleteQuietly(*TargetPath);
    proposed = LocalPath(*TargetPath);
    return true;
}

void VideoDownloader::CompleteTask()
{
    const std::shared_ptr<DownloadTask> task = downloadTask.lock();
    if (DownloadProgressWindow* window = task ? task->ProgressWindow() : nullptr)
        window->Complete();
}

void VideoDownloader::DeleteFiles()
{
    DeleteQuietly(TempPath);
    DeleteTargetInAudioMode();
}

void VideoDownloader::DeleteTargetInAudioMode()
{
    if (AudioMode && TargetPath)
        DeleteQuietly(*TargetPath);
}

void VideoDownloader::RemoveFromActiveTasks()
{
    const std::shared_ptr<DownloadTask> task = downloadTask.lock();
    auto& tasks = ActiveTasks();
    tasks.erase(std::remove(tasks.begin(), tasks.end(), task), tasks.end());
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

// The audio code names the files it reads; the temporary download means nothing to the user, so
// it is named after the file the user chose.
QString VideoDownloader::UserText(const std::string& text) const
{
    QString result = QString::fromStdString(text);
    if (AudioMode && TargetPath && !TempPath.isEmpty()) {
        const QString quotedTemp = QLatin1Char('"') + QFileInfo(TempPath).absoluteFilePath() + QLatin1Char('"');
        result.replace(quotedTemp, DownloadTexts::DownloadFor(UserFileName()));
    }
    return result;
}

QString VideoDownloader::UserMessage(const std::exception& failure) const
{
    return UserText(failure.what());
}

} // namespace Quintrel::VideoDownload::Presentation
