// SPDX-License-Identifier: MIT

#pragma once

#include <QLabel>
#include <QPixmap>

namespace Quintrel::Windows::Forms {

// A text label that can show an image beside its text, and can size itself to its content.
class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(QWidget* parent = nullptr);

    QString Text() const;
    void SetText(const QString& text);
    bool AutoSize() const;
    void SetAutoSize(bool autoSize);
    // The image stands at the left edge, centred vertically; the text follows it.
    QPixmap Image() const;
    void SetImage(const QPixmap& image);
    void SetForeColor(const QColor& color);
    // A transparent background lets the parent's colour show through.
    void SetBackColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void UpdateSize();

    QPixmap image;
    bool autoSize = false;
};

} // namespace Quintrel::Windows::Forms
