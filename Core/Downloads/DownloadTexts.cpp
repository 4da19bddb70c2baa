// SPDX-License-Identifier: MIT

#include "DownloadTexts.h"

#include <QCoreApplication>

namespace Quintrel::VideoDownload::Core {

// Builds the translated wording of a download's captions, progress lines and failures, and keeps
// no state. Some functions return whole messages; others return fragments to set inside or in
// front of another text, so their case, spaces and punctuation matter. File names and reasons go
// in through arg after the translation has been looked up, so they are no part of the text that tr
// searches for.
QString DownloadTexts::NoAddress()
{
    // One address a line: a box breaks a long line after "https://".
    return tr("Paste or type the address of a video page first, such as\n"
              "https://www.youtube.com/watch?v=...\n"
              "https://youtu.be/...");
}

QString DownloadTexts::NoAddressCaption()
{
    return tr("No address");
}

QString DownloadTexts::DefaultFileName(bool audio)
{
    return audio ? tr("audio") : tr("video");
}

QString DownloadTexts::ProgressHeader()
{
    return tr("Downloading from the video service");
}

QString DownloadTexts::TitlePrefix()
{
    return tr("Download: ");
}

QString DownloadTexts::TakingAudioOut()
{
    return tr("Taking the audio track out of the video...");
}

QString DownloadTexts::TooSmall(const QString& file)
{
    // The 4 is part of the source text, not an argument: changing it changes the key under which
    // tr finds the translations.
    return tr("The video service sent almost nothing (fewer than 4 bytes) for \"%1\", so nothing was "
              "kept. Try again later or choose another stream.")
        .arg(file);
}

QString DownloadTexts::ErrorPrefix(const QString& file)
{
    return tr("The download of \"%1\" did not succeed: ").arg(file);
}

QString DownloadTexts::NoAudio(const QString& file, const QStringList& warnings)
{
    // Two warnings give two lines below the blank line; an empty list gives the general sentence
    // instead.
    const QString reason = warnings.isEmpty() ? tr("The video has no audio track.") : warnings.join(QLatin1Char('\n'));
    return tr("No audio could be taken out of the video for \"%1\", so no file was kept.\n\n%2").arg(file, reason);
}

QString DownloadTexts::DownloadGone()
{
    return tr("the downloaded data is not there any more. It may have been deleted.");
}

QString DownloadTexts::NotAFile(const QString& file, const QString& kind)
{
    return tr("\"%1\" cannot be downloaded into: it is not an ordinary file but %2. Choose a file.").arg(file, kind);
}

QString DownloadTexts::KindFolder()
{
    // Lower case and with its article, to fit NotAFile: "it is not an ordinary file but a folder".
    return tr("a folder");
}

QString DownloadTexts::KindPipe()
{
    return tr("a pipe");
}

QString DownloadTexts::KindDevice()
{
    return tr("a device");
}

QString DownloadTexts::TargetInUse(const QString& file, const QString& otherTitle, const QString& otherFile)
{
    // One arg call with three strings fills the markers together, so a "%1" inside a title stays
    // as it is; chained calls would replace it.
    return tr("The download of \"%2\" is writing \"%1\" right now (into \"%3\"). Choose another file, "
              "or wait until that download has ended.")
        .arg(file, otherTitle, otherFile);
}

QString DownloadTexts::NoPlaceholder(const QString& file, const QString& reason)
{
    return tr("The file \"%1\" cannot be created: %2.").arg(file, reason);
}

QString DownloadTexts::DownloadFor(const QString& file)
{
    return tr("downloaded for \"%1\"").arg(file);
}

} // namespace Quintrel::VideoDownload::Core
