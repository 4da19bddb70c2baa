// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QFont>
#include <QWidget>

namespace Quintrel::Windows::Forms {

// A panel with a caption band across its top and a rounded frame around its content.
class CaptionPanel : public QWidget {
    Q_OBJECT
public:
    explicit CaptionPanel(QWidget* parent = nullptr);

    QString Caption() const;
    void SetCaption(const QString& caption);
    QFont CaptionFont() const;
    void SetCaptionFont(const QFont& font);
    // The colour of the caption's text; the band behind it is drawn in a darker shade of the panel.
    QColor CaptionColor() const;
    void SetCaptionColor(const QColor& color);
    int CornerRadius() const;
    void SetCornerRadius(int radius);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int CaptionHeight() const;

    QString caption;
    QFont captionFont;
    QColor captionColor = Qt::white;
    int cornerRadius = 0;
};

} // namespace Quintrel::Windows::Forms
