// SPDX-License-Identifier: MIT

#pragma once

#include "Host/Forms/UserControl.h"

#include <QLatin1StringView>
#include <QString>

#include <memory>
#include <optional>

namespace Quintrel::Windows::Forms {
class Button;
class CaptionPanel;
class Label;
class SeparatorLine;
class TextBox;
namespace Widgets {
class ClipboardChangedEventArgs;
}
} // namespace Quintrel::Windows::Forms

namespace Quintrel::VideoDownload::Presentation {

class VideoDownloader;

// The main window's working area, in two steps: the address of a video page (typed, pasted, or
// taken up by itself whenever one is copied), then the video or the audio button. Each press hands
// the address to the panel's idle job and puts a fresh job in its place, so the next download can
// be started while the last one runs in its own window.
class DownloadPanel : public Windows::Forms::UserControl {
    Q_OBJECT
public:
    static constexpr QLatin1StringView UserInterfaceFamily{"DejaVu Sans"};
    static constexpr QLatin1StringView AddressFamily{"DejaVu Sans Mono"};

    explicit DownloadPanel(QWidget* parent = nullptr);

    // Whether a text names a video page; none is no address.
    static bool IsVideoAddress(const std::optional<QString>& text);
    // Brings the window that holds the panel to the front.
    void Activate();
    // Puts an address the user gave elsewhere (on the command line) into the box, ready to start.
    void ShowAddress(const QString& address);
    // The smallest size at which every control stays whole and in its place, for the current
    // (scaled) layout.
    QSize minimumSizeHint() const override;

protected:
    void OnLoad() override;

private:
    void BuildLayout();
    void BuildStepOne();
    void BuildStepTwo();
    void ConnectHandlers();
    void ApplyFont();
    void ApplyScaling();
    void ApplyText();
    void TakeClipboardAddress();
    void ResetJob();
    int LeastWidthFor(const QWidget* control, const QList<QWidget*>& controls) const;
    // An address taken from copied text that may go into the address box: a video address that
    // fits it whole.
    bool TakesAsAddress(const QString& address) const;

    void OnClipboardChanged(const Windows::Forms::Widgets::ClipboardChangedEventArgs& e);
    void OnVideoClick();
    void OnAudioClick();
    void OnPasteClick();

    std::shared_ptr<VideoDownloader> job;
    // Set while a start request runs: its wait and save dialog keep the event loop going, and a
    // clipboard change then must not replace the address being downloaded.
    bool busy = false;

    Windows::Forms::CaptionPanel* captionPanel;
    Windows::Forms::Label* stepOneLabel;
    Windows::Forms::TextBox* addressBox;
    Windows::Forms::Label* hintLabel;
    Windows::Forms::Button* pasteButton;
    Windows::Forms::SeparatorLine* separatorLine;
    Windows::Forms::Label* stepTwoLabel;
    Windows::Forms::Button* videoButton;
    Windows::Forms::Button* audioButton;
};

} // namespace Quintrel::VideoDownload::Presentation
