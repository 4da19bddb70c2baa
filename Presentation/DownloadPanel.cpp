// SPDX-License-Identifier: MIT

#include "DownloadPanel.h"

#include "Properties/Resources.h"
#include "Core/Sources/Classic/VideoAddressTexts.h"
#include "VideoDownloader.h"

#include "Host/Forms/Anchor.h"
#include "Host/Forms/Button.h"
#include "Host/Forms/CaptionPanel.h"
#include "Host/Forms/DockLayout.h"
#include "Host/Forms/ExceptionGuard.h"
#include "Host/Forms/Label.h"
#include "Host/Forms/SeparatorLine.h"
#include "Host/Forms/TextBox.h"
#include "Host/Platform/Application.h"
#include "Host/Widgets/ClipboardMonitor.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QScopeGuard>
#include <QTimer>

#include <algorithm>
#include <map>

namespace Quintrel::VideoDownload::Presentation {

using namespace Windows::Forms;
using Widgets::ClipboardChangedEventArgs;
using Widgets::ClipboardMonitor;

namespace {

constexpr int AddressMaxLength = 500;
// Room kept between the controls and the panel's edges, and the least width of a stretching one.
constexpr int EdgeMargin = 12;
constexpr int LeastStretchedWidth = 120;
constexpr qreal PanelPoints = 8.25;
constexpr qreal StepPoints = 14.25;
// The panel draws in colours of its own whatever the desktop's theme, so every text on them has a
// fixed colour too, dark enough to read (a contrast of at least 4.5 : 1).
const QColor PanelColor(192, 211, 211);
const QColor CaptionColor(20, 40, 60);
const QColor StepColor(28, 80, 140);
const QColor HintColor(70, 70, 70);
const QColor ButtonColor(Qt::yellow);
const QColor ButtonTextColor(Qt::black);

// Whether a family is installed, asked once per family: each QFontInfo loads a font, which the
// panel's many fonts would pay for at every start.
bool IsInstalled(QLatin1StringView family)
{
    static std::map<QString, bool> known;
    const QString name(family);
    auto found = known.find(name);
    if (found == known.end())
        found = known.emplace(name, QFontInfo(QFont(name)).family() == name).first;
    return found->second;
}

// The family asked for when it is installed, otherwise the fallback at the same size.
QFont FontOf(QLatin1StringView family, qreal points, const QString& fallback, QFont::Weight weight = QFont::Normal)
{
    QFont font{IsInstalled(family) ? QString(family) : fallback};
    font.setPointSizeF(points);
    font.setWeight(weight);
    return font;
}

QFont UserInterfaceFont(qreal points, QFont::Weight weight = QFont::Normal)
{
    return FontOf(DownloadPanel::UserInterfaceFamily, points, QApplication::font().family(), weight);
}

QFont AddressFont(qreal points)
{
    return FontOf(DownloadPanel::AddressFamily, points, QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
}

void Name(QWidget* control, const char* objectName, const QString& accessibleName)
{
    control->setObjectName(QLatin1String(objectName));
    control->setAccessibleName(accessibleName);
}

Label* StepLabel(QWidget* parent, const char* objectName, const QString& text, const QRect& geometry,
                 const QPixmap& badge)
{
    auto* label = new Label(parent);
    Name(label, objectName, text);
    label->setGeometry(geometry);
    label->setFont(UserInterfaceFont(StepPoints));
    label->SetForeColor(StepColor);
    label->SetBackColor(Qt::transparent);
    label->SetImage(badge);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setText(text);
    label->SetAutoSize(true);
    return label;
}

// The text carries its mnemonic ("&Video"); the accessible name is the text a reader speaks.
Button* ColoredButton(QWidget* parent, const char* objectName, const QString& text, const QRect& geometry, qreal points,
                      const QPixmap& image)
{
    auto* button = new Button(parent);
    Name(button, objectName, QString(text).remove(u'&'));
    button->setGeometry(geometry);
    button->setFont(UserInterfaceFont(points));
    button->SetColor(ButtonColor);
    button->SetForeColor(ButtonTextColor);
    button->SetImage(image);
    button->setText(text);
    return button;
}

// An address is one word: whatever follows the first blank or line break of copied text (a second
// line, a comment) would otherwise go into the request.
QString AddressIn(const QString& text)
{
    const QString trimmed = text.trimmed();
    const auto blank = std::find_if(trimmed.cbegin(), trimmed.cend(), [](QChar c) { return c.isSpace(); });
    return trimmed.left(blank - trimmed.cbegin());
}

} // namespace

DownloadPanel::DownloadPanel(QWidget* parent)
    : UserControl(parent)
{
    BuildLayout();
    ConnectHandlers();
    ApplyFont();
    ApplyScaling();
    ApplyText();
    // Reading the clipboard waits for the program that owns it; the window need not wait with it.
    QTimer::singleShot(0, this, &DownloadPanel::TakeClipboardAddress);
    ResetJob();
}

bool DownloadPanel::IsVideoAddress(const std::optional<QString>& text)
{
    return text
           && (text->contains(Core::VideoAddressTexts::FirstMarker)
               || text->contains(Core::VideoAddressTexts::SecondMarker));
}

void DownloadPanel::Activate()
{
    QWidget* form = window();
    form->raise();
    form->activateWindow();
}

void DownloadPanel::ShowAddress(const QString& address)
{
    addressBox->setText(address.trimmed());
    addressBox->setFocus();
}

QSize DownloadPanel::minimumSizeHint() const
{
    const QList<QWidget*> controls = captionPanel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    QSize least;
    for (const QWidget* control : controls)
        least = least.expandedTo(
            QSize(LeastWidthFor(control, controls), control->geometry().bottom() + 1 + EdgeMargin));
    return least;
}

// A control that keeps its place needs the panel to reach past it. One that follows the right edge
// keeps its distance to it, and needs room for itself beside what stands to its left in its rows;
// anchored on both sides it shrinks, down to a width still usable.
int DownloadPanel::LeastWidthFor(const QWidget* control, const QList<QWidget*>& controls) const
{
    const QRect place = control->geometry();
    const AnchorStyles anchors = Anchor::Of(control);
    if (!(anchors & AnchorStyle::Right))
        return place.right() + 1 + EdgeMargin;
    const int distance = captionPanel->width() - (place.right() + 1);
    if (anchors & AnchorStyle::Left)
        return place.left() + LeastStretchedWidth + distance;
    int leftOfIt = EdgeMargin;
    for (const QWidget* other : controls) {
        const QRect otherPlace = other->geometry();
        const bool sameRows = otherPlace.top() <= place.bottom() && place.top() <= otherPlace.bottom();
        if (other != control && sameRows && !(Anchor::Of(other) & AnchorStyle::Right))
            leftOfIt = std::max(leftOfIt, otherPlace.right() + 1 + EdgeMargin);
    }
    return leftOfIt + place.width() + distance;
}

void DownloadPanel::OnLoad()
{
    UserControl::OnLoad();
    connect(&ClipboardMonitor::Instance(), &ClipboardMonitor::ClipboardChanged, this,
            &DownloadPanel::OnClipboardChanged);
}

void DownloadPanel::BuildLayout()
{
    setObjectName(QStringLiteral("downloadPanel"));
    setAutoFillBackground(true);
    QPalette colors = palette();
    colors.setColor(QPalette::Window, PanelColor);
    setPalette(colors);
    resize(656, 389);

    captionPanel = new CaptionPanel(this);
    const QString heading = tr("Download a video");
    Name(captionPanel, "captionPanel", heading);
    captionPanel->SetCaption(heading);
    captionPanel->SetCaptionFont(UserInterfaceFont(15.75, QFont::Bold));
    captionPanel->SetCaptionColor(CaptionColor);
    captionPanel->SetCornerRadius(8);
    captionPanel->setGeometry(0, 0, 656, 389);
    Layout()->addWidget(captionPanel, DockStyle::Fill);

    BuildStepOne();
    separatorLine = new SeparatorLine(captionPanel);
    Name(separatorLine, "separatorLine", tr("Separator"));
    separatorLine->setGeometry(12, 191, 632, 3);
    Anchor::Set(separatorLine, AnchorStyle::Top | AnchorStyle::Left | AnchorStyle::Right);
    BuildStepTwo();

    setTabOrder(addressBox, pasteButton);
    setTabOrder(pasteButton, videoButton);
    setTabOrder(videoButton, audioButton);
}

void DownloadPanel::BuildStepOne()
{
    stepOneLabel = StepLabel(captionPanel, "stepOneLabel", tr("Copy or paste a video address"), QRect(26, 63, 362, 23),
                             Properties::Resources::_1319867033_green01());

    addressBox = new TextBox(captionPanel);
    Name(addressBox, "addressBox", tr("Video address"));
    addressBox->setGeometry(80, 99, 551, 26);
    addressBox->setFont(AddressFont(12));
    addressBox->setMaxLength(AddressMaxLength);
    Anchor::Set(addressBox, AnchorStyle::Top | AnchorStyle::Left | AnchorStyle::Right);
    // Where the user starts: the window gives it the focus when it is first activated.
    addressBox->setFocus();

    hintLabel = new Label(captionPanel);
    const QString hint = tr("Copy a video address anywhere and it appears here.");
    Name(hintLabel, "hintLabel", hint);
    hintLabel->setGeometry(80, 130, 268, 13);
    hintLabel->setFont(AddressFont(8));
    hintLabel->SetForeColor(HintColor);
    hintLabel->SetBackColor(Qt::transparent);
    hintLabel->setText(hint);
    hintLabel->SetAutoSize(true);
    addressBox->setAccessibleDescription(hint);

    pasteButton = ColoredButton(captionPanel, "pasteButton", tr("&Paste"), QRect(523, 130, 108, 32), 10,
                                Properties::Resources::edit_paste_7());
    pasteButton->setContentsMargins(0, 0, 0, 0);
    pasteButton->setToolTip(tr("Paste the address from the clipboard"));
    Anchor::Set(pasteButton, AnchorStyle::Top | AnchorStyle::Right);
}

void DownloadPanel::BuildStepTwo()
{
    stepTwoLabel = StepLabel(captionPanel, "stepTwoLabel", tr("Download the video or its audio track"),
                             QRect(26, 217, 451, 23), Properties::Resources::_1319867204_green02());
    videoButton = ColoredButton(captionPanel, "videoButton", tr("&Video"), QRect(127, 286, 187, 51), StepPoints,
                                Properties::Resources::_1319866466_youtube());
    videoButton->SetTextAlignment(Qt::AlignRight);
    audioButton = ColoredButton(captionPanel, "audioButton", tr("&Audio"), QRect(362, 286, 180, 51), StepPoints,
                                Properties::Resources::_1319866567_audacity());
    audioButton->SetTextAlignment(Qt::AlignRight);
}

void DownloadPanel::ConnectHandlers()
{
    const auto guarded = [this](void (DownloadPanel::*handler)()) {
        return [this, handler] { ExceptionGuard::Run([this, handler] { (this->*handler)(); }, this); };
    };
    connect(pasteButton, &QPushButton::clicked, this, guarded(&DownloadPanel::OnPasteClick));
    connect(videoButton, &QPushButton::clicked, this, guarded(&DownloadPanel::OnVideoClick));
    connect(audioButton, &QPushButton::clicked, this, guarded(&DownloadPanel::OnAudioClick));
    connect(addressBox, &QLineEdit::returnPressed, this, guarded(&DownloadPanel::OnVideoClick));
}

void DownloadPanel::ApplyFont()
{
    setFont(UserInterfaceFont(PanelPoints));
}

void DownloadPanel::ApplyScaling()
{
    SetAutoScaleMode(AutoScaleMode::Font);
    SetAutoScaleDimensions({6, 13});
}

void DownloadPanel::ApplyText()
{
    setAccessibleName(tr("%1 (version %2)")
                          .arg(Platform::Application::ProductName(), Platform::Application::ProductVersion().left(3)));
}

void DownloadPanel::TakeClipboardAddress()
{
    // An address the program was started with came later than what was copied before.
    if (!addressBox->text().isEmpty())
        return;
    const QString address = AddressIn(ClipboardMonitor::CurrentText());
    if (TakesAsAddress(address))
        addressBox->setText(address);
}

void DownloadPanel::ResetJob()
{
    job = std::make_shared<VideoDownloader>();
    job->Panel = this;
}

bool DownloadPanel::TakesAsAddress(const QString& address) const
{
    // A longer text would be cut short by the box into a different address.
    return IsVideoAddress(address) && address.size() <= addressBox->maxLength();
}

void DownloadPanel::OnClipboardChanged(const ClipboardChangedEventArgs& e)
{
    if (busy)
        return;
    const QString text = AddressIn(e.Text());
    if (!text.isEmpty() && TakesAsAddress(text))
        addressBox->setText(text);
}

void DownloadPanel::OnVideoClick()
{
    const QString address = addressBox->text().trimmed();
    busy = true;
    // Whatever Download does, even when it throws, the panel ends ready for the next request.
    const auto ready = qScopeGuard([this] {
        busy = false;
        ResetJob();
    });
    if (job->Download(address))
        addressBox->clear();
}

void DownloadPanel::OnAudioClick()
{
    job->AudioMode = true;
    OnVideoClick();
}

void DownloadPanel::OnPasteClick()
{
    addressBox->setText(AddressIn(ClipboardMonitor::CurrentText()));
    if (addressBox->text().isEmpty())
        addressBox->setFocus();
}

} // namespace Quintrel::VideoDownload::Presentation
