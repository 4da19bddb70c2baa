#include "Button.h"

namespace Quintrel::Windows::Forms {

Button::Button(QWidget* parent)
    : QPushButton(parent)
{
}

QString Button::Text() const
{
    return text();
}

void Button::SetText(const QString& value)
{
    setText(value);
}

QColor Button::Color() const
{
    return color;
}

void Button::SetColor(const QColor& value)
{
    color = value;
    ApplyStyle();
}

void Button::SetImage(const QPixmap& image)
{
    setIcon(QIcon(image));
    setIconSize(image.size());
}

void Button::SetTextAlignment(Qt::Alignment alignment)
{
    textAlignment = alignment;
    ApplyStyle();
}

void Button::ApplyStyle()
{
    // A style sheet, because the palette's button colour is ignored by several desktop styles.
    QString style;
    if (color.isValid())
        style += QStringLiteral("QPushButton { background-color: %1; border: 1px solid gray; border-radius: 3px; padding: 2px 6px; }"
                                "QPushButton:pressed { background-color: %2; }")
                     .arg(color.name(), color.darker(115).name());
    if (textAlignment & (Qt::AlignLeft | Qt::AlignRight))
        style += QStringLiteral("QPushButton { text-align: %1; }").arg(textAlignment & Qt::AlignLeft ? "left" : "right");
    setStyleSheet(style);
}

} // namespace Quintrel::Windows::Forms
