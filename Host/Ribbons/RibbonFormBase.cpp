// SPDX-License-Identifier: MIT

#include "RibbonFormBase.h"

#include "CaptionButtonIcons.h"
#include "Ribbon.h"

#include "Host/Forms/ExceptionGuard.h"

#include <QToolButton>

namespace Quintrel::Windows::Forms::Ribbons {

namespace {

// Builds the optional stay-on-top and help buttons of a ribbon window. The chosen styles are only
// stored until the first show event, which looks for a Ribbon among the form's descendants and has
// the buttons made and appended, so they must be set before that. The stay-on-top button drives
// SetTopMost, which may show the window again and so come back through showEvent, where a flag
// keeps the buttons from being added twice. The help button calls the virtual ShowHelp.
Qt::ToolButtonStyle ToolButtonStyle(RibbonCaptionButtonAppendStyle style)
{
    switch (style) {
    case RibbonCaptionButtonAppendStyle::TextOnly:
        return Qt::ToolButtonTextOnly;
    case RibbonCaptionButtonAppendStyle::TextBesideIcon:
        return Qt::ToolButtonTextBesideIcon;
    case RibbonCaptionButtonAppendStyle::TextUnderIcon:
        return Qt::ToolButtonTextUnderIcon;
    default:
        // None would land here too, but AppendCaptionButtons makes no button for it.
        return Qt::ToolButtonIconOnly;
    }
}

} // namespace

RibbonFormBase::RibbonFormBase(QWidget* parent)
    : FormBase(parent)
{
}

RibbonHelpButtonAppendStyle RibbonFormBase::HelpButtonAppendStyle() const
{
    return helpButtonStyle;
}

void RibbonFormBase::SetRibbonHelpButtonAppendStyle(RibbonHelpButtonAppendStyle style)
{
    helpButtonStyle = style;
}

RibbonTopMostButtonAppendStyle RibbonFormBase::TopMostButtonAppendStyle() const
{
    return topMostButtonStyle;
}

void RibbonFormBase::SetRibbonTopMostButtonAppendStyle(RibbonTopMostButtonAppendStyle style)
{
    topMostButtonStyle = style;
}

bool RibbonFormBase::IsTopMost() const
{
    return windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

void RibbonFormBase::SetTopMost(bool topMost)
{
    if (topMost == IsTopMost())
        return;
    // Read before the flag changes, since that hides the window; a form not yet shown stays
    // hidden.
    const bool visible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, topMost);
    // Changing a window flag hides the window; bring it back as it was.
    if (visible)
        show();
}

void RibbonFormBase::ShowHelp()
{
}

void RibbonFormBase::showEvent(QShowEvent* event)
{
    if (!captionButtonsAppended) {
        // Set whether or not the search finds a ribbon, so one added after the first show gets no
        // buttons.
        captionButtonsAppended = true;
        if (auto* ribbon = findChild<Ribbon*>())
            AppendCaptionButtons(ribbon);
    }
    FormBase::showEvent(event);
}

void RibbonFormBase::AppendCaptionButtons(Ribbon* ribbon)
{
    if (topMostButtonStyle != RibbonTopMostButtonAppendStyle::None) {
        QToolButton* button = CreateCaptionButton(topMostButtonStyle, tr("Keep on top"),
                                                  CaptionButtonIcons::KeepOnTop());
        button->setObjectName(QStringLiteral("topMostButton"));
        button->setCheckable(true);
        // Done before connecting, so that taking over the present state does not call SetTopMost.
        button->setChecked(IsTopMost());
        connect(button, &QToolButton::toggled, this, &RibbonFormBase::SetTopMost);
        ribbon->AppendCaptionButton(button);
    }
    if (helpButtonStyle != RibbonHelpButtonAppendStyle::None) {
        QToolButton* button = CreateCaptionButton(helpButtonStyle, tr("Help"), CaptionButtonIcons::Help());
        button->setObjectName(QStringLiteral("helpButton"));
        // Qt does not support exceptions leaving a slot, hence the guard around whatever an
        // override does.
        connect(button, &QToolButton::clicked, this, ExceptionGuard::Guarded([this] { ShowHelp(); }));
        ribbon->AppendCaptionButton(button);
    }
}

QToolButton* RibbonFormBase::CreateCaptionButton(RibbonCaptionButtonAppendStyle style, const QString& text,
                                                 const QIcon& icon)
{
    auto* button = new QToolButton(this);
    button->setText(text);
    button->setToolTip(text);
    button->setIcon(icon);
    button->setToolButtonStyle(ToolButtonStyle(style));
    return button;
}

} // namespace Quintrel::Windows::Forms::Ribbons
