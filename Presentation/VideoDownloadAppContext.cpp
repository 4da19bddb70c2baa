// SPDX-License-Identifier: MIT

#include "VideoDownloadAppContext.h"

#include <QCoreApplication>

namespace Quintrel::VideoDownload::Presentation {

namespace {
// One value for the whole process, empty until SetDefaultOutputFolder is called; no lock guards
// it.
std::optional<QString> defaultOutputFolder;
}

std::optional<QString> VideoDownloadAppContext::DefaultOutputFolder()
{
    return defaultOutputFolder;
}

// Passing std::nullopt takes an earlier folder back.
void VideoDownloadAppContext::SetDefaultOutputFolder(std::optional<QString> folder)
{
    defaultOutputFolder = std::move(folder);
}

QString VideoDownloadAppContext::HelpText() const
{
    // The compiler joins the pieces into one literal, which with the context name is the key for
    // the catalogue look-up; changing a word here without the catalogues leaves the text in
    // English.
    return QCoreApplication::translate(
        "VideoDownloadAppContext",
        "Copy the address of a video page, or paste it into the address box. Then press the video "
        "button to download the video, or the audio button to save its sound track as an MP3 or AAC "
        "file. Choose the stream and the file in the save dialog; each download shows its progress "
        "in a window of its own, where it can be cancelled, and offers to open the finished file or "
        "to show it in its folder.");
}

} // namespace Quintrel::VideoDownload::Presentation
