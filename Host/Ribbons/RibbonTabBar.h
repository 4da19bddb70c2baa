// SPDX-License-Identifier: MIT

#pragma once

#include <QTabBar>

namespace Quintrel::Windows::Forms::Ribbons {

// The ribbon's tab headers, drawn alike under every desktop style: raised tabs with rounded top
// corners, the selected one white to join the page below, a gap between two tabs. Drawn here
// rather than by a style sheet, whose style a start would otherwise set up for this bar alone.
class RibbonTabBar : public QTabBar {
    Q_OBJECT
public:
    explicit RibbonTabBar(QWidget* parent = nullptr);

    // Pixels between two tab headers; the bar lays its headers out anew when its tabs change.
    void SetSpacing(int pixels);

protected:
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override;
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintTab(QPainter& painter, int index) const;

    int spacing = 0;
};

} // namespace Quintrel::Windows::Forms::Ribbons
