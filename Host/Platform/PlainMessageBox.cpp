// SPDX-License-Identifier: MIT

#include "PlainMessageBox.h"

#include "DialogOwner.h"

#include <QGridLayout>
#include <QLabel>
#include <QSpacerItem>

namespace Platform {

namespace {

// What a title bar needs besides its text: its buttons and margins.
constexpr int TitleBarAllowance = 160;

// The box sizes itself to its text alone, and a window manager elides a title that the window is
// too narrow for; the title is in a bold font on most desktops.
void FitCaption(QMessageBox& box)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    QFont titleFont = box.font();
    titleFont.setBold(true);
    const int width = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + TitleBarAllowance;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

} // namespace

QMessageBox::StandardButton PlainMessageBox::Exec(QMessageBox::Icon icon, const QString& caption, const QString& text,
                                                  QMessageBox::StandardButtons buttons, QWidget* owner,
                                                  const QString& informativeText, const QString& details,
                                                  QMessageBox::StandardButton defaultButton,
                                                  const std::function<void(QMessageBox&)>& prepare)
{
    QMessageBox box(icon, caption, text, buttons);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    box.setTextFormat(Qt::PlainText);
    if (!informativeText.isEmpty()) {
        box.setInformativeText(informativeText);
        // The box offers no format for this text; its label is the one place to set it.
        if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
            label->setTextFormat(Qt::PlainText);
    }
    if (!details.isEmpty())
        box.setDetailedText(details);
    if (prepare)
        prepare(box);
    FitCaption(box);
    DialogOwner(owner).Place(&box);
    box.exec();
    // Closed without a button (and without one that Escape stands for): no answer.
    return box.standardButton(box.clickedButton());
}

} // namespace Platform
