// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QPixmap>
#include <QString>

namespace Quintrel::Windows::Forms::Ribbons {

// One tab of a ribbon: a header text in the tab strip, and a page that shows a title and a logo. Its
// object name identifies it.
class RibbonTab : public QObject {
    Q_OBJECT
public:
    explicit RibbonTab(QObject* parent = nullptr);

    QString Text() const;
    void SetText(const QString& text);
    QString Title() const;
    void SetTitle(const QString& title);
    QPixmap Logo() const;
    void SetLogo(const QPixmap& logo);

signals:
    void Changed();

private:
    QString text;
    QString title;
    QPixmap logo;
};

} // namespace Quintrel::Windows::Forms::Ribbons
