// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QPixmap>
#include <QString>

namespace Quintrel::Windows::Forms::Ribbons {

// One tab of a ribbon: a header text in the tab strip, and a page that shows a title and a logo.
class RibbonTab : public QObject {
    Q_OBJECT
public:
    explicit RibbonTab(QObject* parent = nullptr);

    // Identifies the tab; also its object name.
    QString Key() const;
    void SetKey(const QString& key);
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
