// SPDX-License-Identifier: MIT

#pragma once

#include <QLabel>
#include <QPixmap>
#include <QPointer>

namespace Quintrel::Windows::Forms {

// A text label that can show an image beside its text, and can size itself to its content. An
// auto-sized label follows its text whatever sets it (QLabel::setText included): at once when
// auto-sizing is turned on, else when Qt next lays out the label's parent or shows the label.
class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(QWidget* parent = nullptr);

    bool AutoSize() const;
    void SetAutoSize(bool autoSize);
    // The image stands at the left edge, centred vertically; the text follows it.
    QPixmap Image() const;
    void SetImage(const QPixmap& image);
    void SetForeColor(const QColor& color);
    // A transparent background lets the parent's colour show through.
    void SetBackColor(const QColor& color);

    // The text's size, with room for the image beside it.
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void WatchParent();
    void UpdateSize();

    QPixmap image;
    QPointer<QWidget> watchedParent;
    bool autoSize = false;
};

} // namespace Quintrel::Windows::Forms
