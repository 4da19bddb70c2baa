#pragma once

#include <QColor>
#include <QPushButton>

namespace Quintrel::Windows::Forms {

// A push button with a face colour, an optional image at its left and the text aligned to either side.
class Button : public QPushButton {
    Q_OBJECT
public:
    explicit Button(QWidget* parent = nullptr);

    QString Text() const;
    void SetText(const QString& text);
    QColor Color() const;
    void SetColor(const QColor& color);
    void SetImage(const QPixmap& image);
    // Qt::AlignLeft or Qt::AlignRight: where the text stands in the space beside the image.
    void SetTextAlignment(Qt::Alignment alignment);

private:
    void ApplyStyle();

    QColor color;
    Qt::Alignment textAlignment = Qt::AlignHCenter;
};

} // namespace Quintrel::Windows::Forms
