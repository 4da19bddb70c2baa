/*
 * Builds the sentences, captions and sentence parts shown around a download, holding no state:
 * each call looks its text up again and returns a new string. Every text passes through one
 * helper, and names, addresses and reasons are filled in after the translation, so a translator
 * may move the placeholders. Some results are whole messages, others are fragments without a
 * capital or a full stop, meant to stand inside or after another text. Changing the wording of one
 * can therefore break the grammar of a sentence it is put into.
 */
#include "DownloadTexts.h"

#include <QCoreApplication>

namespace Quintrel::VideoDownload::Presentation {

namespace {

QString Translated(const char* text)
{
    // The English text is itself the lookup key within this context, so editing it loses its
    // existing translation; when none is found, the English text is returned.
    return QCoreApplication::translate("DownloadTexts", text);
}

} // namespace

QString DownloadTexts::NoAddress()
{
    return Translated("Paste or type the address of a video page first, such as "
                      "https://www.youtube.com/watch?v=... or https://youtu.be/...");
}

QString DownloadTexts::NoAddressCaption()
{
    return Translated("No address");
}

QString DownloadTexts::NotAVideoPage(const QString& address)
{
    return Translated("\"%1\" is not the address of a video page.\n\nCopy the address of the video's page from "
                      "your browser, such as https://www.youtube.com/watch?v=... or https://youtu.be/...")
        .arg(address);
}

QString DownloadTexts::NotAVideoPageCaption()
{
    return Translated("Not a video page");
}

QString DownloadTexts::WaitCaption()
{
    return Translated("Asking the video service about the video...");
}

QString DownloadTexts::NoStream()
{
    return Translated("The video service offers no stream of this video that can be downloaded this way. The "
                      "audio track can only be taken out of the video's FLV streams.");
}

QString DownloadTexts::DefaultFileName(bool audio)
{
    // The name carries no extension.
    return audio ? Translated("audio") : Translated("video");
}

QString DownloadTexts::ProgressHeader()
{
    return Translated("Downloading from the video service");
}

QString DownloadTexts::TitlePrefix()
{
    // The space at the end belongs to the text, so that a title can follow directly.
    return Translated("Download: ");
}

QString DownloadTexts::TooSmall(const QString& file)
{
    // The limit is written into the text, not passed in, so a different limit needs a different
    // text.
    return Translated("The video service sent almost nothing (fewer than 4 bytes) for \"%1\", so nothing was "
                      "kept. Try again later or choose another stream.")
        .arg(file);
}

QString DownloadTexts::ErrorPrefix(const QString& file)
{
    return Translated("The download of \"%1\" did not succeed: ").arg(file);
}

QString DownloadTexts::NoAudio(const QString& file, const QStringList& warnings)
{
    // Warnings replace the general reason when there are some, one to a line.
    const QString reason = warnings.isEmpty() ? Translated("The video has no audio track.")
                                              : warnings.join(QLatin1Char('\n'));
    // Both values go in with a single arg() call. For a file named "a%2.mp3", two chained calls
    // would put the reason into the name; this way its %2 stays as it is.
    return Translated("No audio could be taken out of the video for \"%1\", so no file was kept.\n\n%2")
        .arg(file, reason);
}

QString DownloadTexts::DownloadGone()
{
    return Translated("the downloaded data is not there any more. It may have been deleted.");
}

QString DownloadTexts::NoTemporaryFile(const QString& folder, const QString& reason)
{
    // The sentence brings its own full stop, so the reason should have none: "the folder does not
    // exist" fits as it stands.
    return Translated("No temporary file for the download could be made in \"%1\": %2.").arg(folder, reason);
}

QString DownloadTexts::NoSuchFolder()
{
    return Translated("the folder does not exist");
}

QString DownloadTexts::NotAFile(const QString& file, const QString& kind)
{
    // The kind must come with its article, as KindPipe() gives it: "not an ordinary file but a
    // pipe".
    return Translated("\"%1\" cannot be downloaded into: it is not an ordinary file but %2. Choose a file.")
        .arg(file, kind);
}

QString DownloadTexts::KindFolder()
{
    return Translated("a folder");
}

QString DownloadTexts::KindPipe()
{
    return Translated("a pipe");
}

QString DownloadTexts::KindDevice()
{
    return Translated("a device");
}

QString DownloadTexts::TargetInUse(const QString& file, const QString& otherTitle, const QString& otherFile)
{
    // The placeholders stand in the order 2, 1, 3, but are filled by number: file a.mp4, title
    // Clip and other file b.mp4 give: The download of "Clip" is writing "a.mp4" right now (into
    // "b.mp4").
    return Translated("The download of \"%2\" is writing \"%1\" right now (into \"%3\"). Choose another file, "
                      "or wait until that download has ended.")
        .arg(file, otherTitle, otherFile);
}

QString DownloadTexts::NoPlaceholder(const QString& file, const QString& reason)
{
    return Translated("The file \"%1\" cannot be created: %2.").arg(file, reason);
}

QString DownloadTexts::DownloadFor(const QString& file)
{
    return Translated("downloaded for \"%1\"").arg(file);
}

} // namespace Quintrel::VideoDownload::Presentation
