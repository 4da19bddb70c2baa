// SPDX-License-Identifier: MIT

#include "VideoDownloadAppContext.h"

#include "Core/Tools/ToolsFolder.h"

#include "Properties/Settings.h"

#include <QCoreApplication>
#include <QDir>

namespace Quintrel::VideoDownload::Presentation {

namespace {
// Keeps one optional folder for the whole process and composes the help text from a translated
// template and two paths of this installation. The folder lives outside the class, so the static
// getter and setter work without a context object, and it has no value until the setter is called
// with one. The help text reads its paths anew at each call.
std::optional<QString> defaultOutputFolder;
}

std::optional<QString> VideoDownloadAppContext::DefaultOutputFolder()
{
    // Returns a copy, so a later change of the folder does not reach callers who asked before.
    return defaultOutputFolder;
}

void VideoDownloadAppContext::SetDefaultOutputFolder(std::optional<QString> folder)
{
    // Replaces the former value altogether; passing std::nullopt takes the default away again.
    defaultOutputFolder = std::move(folder);
}

QString VideoDownloadAppContext::HelpText() const
{
    const QString settingsFile = QDir::toNativeSeparators(Properties::Settings::Default().FileName());
    // The context and the English text together are the key under which a catalogue finds its
    // translation, so a changed wording shows in English until the catalogues follow. Both paths
    // go in with a single arg call, which fills %1 and %2 in one pass: a path that itself contains
    // "%2" stays as it is, and a translation may name the two in either order.
    return QCoreApplication::translate(
               "VideoDownloadAppContext",
               "Copy the address of a video page, or paste it into the address box. Then press the video "
               "button to download the video, or the audio button to save its sound track as an MP3 or AAC "
               "file. Choose the stream and the file in the save dialog; each download shows its progress "
               "in a window of its own, where it can be cancelled. Once complete, the window names the file, "
               "its folder and its size, and offers to open the file or to show it in its folder. A download "
               "that ends while you look elsewhere is also told by the desktop's notifications.\n\n"
               "Keys: F1 shows this help. Ctrl+Q quits; while downloads run, it asks first. Alt with an "
               "underlined letter presses that button. In a download's window, Escape asks whether to cancel "
               "the running download, and closes the window of a finished one.\n\n"
               "The Menu button chooses the stream source (automatic, the video service's classic interface, "
               "or yt-dlp), shows which yt-dlp is used, and chooses the browser whose cookies yt-dlp takes "
               "for videos that ask who is watching. It also shows the program's own tools, yt-dlp and "
               "Deno: it gets them from their official releases with your yes, checks their signatures and "
               "checksums, keeps them in %2 and, if you choose, up to date.\n\n"
               "Files: the save dialog opens in the folder you saved to last, at first in your download "
               "folder. For the audio track, the video is downloaded beside the chosen file first and "
               "removed once its sound track is out. An existing file is replaced only once its replacement "
               "is complete.\n\n"
               "Settings are stored at once in %1. Starting the program again while it runs brings its "
               "window forward, with the address given.")
        .arg(settingsFile, QDir::toNativeSeparators(Core::ToolsFolder().Path()));
}

} // namespace Quintrel::VideoDownload::Presentation
