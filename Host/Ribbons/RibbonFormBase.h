// SPDX-License-Identifier: MIT

#pragma once

#include "RibbonSettings.h"

#include "Host/Forms/FormBase.h"

class QToolButton;

namespace Quintrel::Windows::Forms::Ribbons {

class Ribbon;

// A window with a ribbon. When first shown it appends a help button (showing the application's
// help) and a stay-on-top button to its ribbon's tab strip, each in its chosen style.
class RibbonFormBase : public FormBase {
    Q_OBJECT
public:
    explicit RibbonFormBase(QWidget* parent = nullptr);

    RibbonHelpButtonAppendStyle HelpButtonAppendStyle() const;
    void SetRibbonHelpButtonAppendStyle(RibbonHelpButtonAppendStyle style);
    RibbonTopMostButtonAppendStyle TopMostButtonAppendStyle() const;
    void SetRibbonTopMostButtonAppendStyle(RibbonTopMostButtonAppendStyle style);
    bool IsTopMost() const;
    void SetTopMost(bool topMost);

protected:
    // What the help button does; the layer that knows the application's help supplies it.
    virtual void ShowHelp();

    void showEvent(QShowEvent* event) override;

private:
    void AppendCaptionButtons(Ribbon* ribbon);
    QToolButton* CreateCaptionButton(RibbonCaptionButtonAppendStyle style, const QString& text, const QIcon& icon);

    RibbonHelpButtonAppendStyle helpButtonStyle = RibbonHelpButtonAppendStyle::None;
    RibbonTopMostButtonAppendStyle topMostButtonStyle = RibbonTopMostButtonAppendStyle::None;
    bool captionButtonsAppended = false;
};

} // namespace Quintrel::Windows::Forms::Ribbons
