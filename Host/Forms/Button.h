// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QPushButton>

namespace Quintrel::Windows::Forms {

// A push button with a face colour, an optional image at its left edge and the text aligned in the
// space beside it. With a colour it paints its own face, since several desktop styles ignore the
// palette's button colour; without one it is drawn by the style.
class Button : public QPushButton {
    Q_OBJECT
public:
    explicit Button(QWidget* parent = nullptr);

    QColor Color() const;
    void SetColor(const QColor& color);
    // The text's colour on a coloured face; without one, the palette's button text, which a
    // desktop theme may have made as light as the face.
    QColor ForeColor() const;
    void SetForeColor(const QColor& color);
    void SetImage(const QPixmap& image);
    Qt::Alignment TextAlignment() const;
    // Qt::AlignLeft, Qt::AlignHCenter or Qt::AlignRight: where the text stands beside the image.
    void SetTextAlignment(Qt::Alignment alignment);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintFace(QPainter& painter) const;
    void PaintContent(QPainter& painter) const;

    QColor color;
    QColor foreColor;
    Qt::Alignment textAlignment = Qt::AlignHCenter;
};

} // namespace Quintrel::Windows::Forms
