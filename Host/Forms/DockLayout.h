// SPDX-License-Identifier: MIT

#pragma once

#include <QLayout>
#include <QList>

namespace Quintrel::Windows::Forms {

enum class DockStyle { None, Top, Bottom, Left, Right, Fill };

// Places each widget along an edge of the free area, or in all of what is left (Fill). Widgets dock
// in the reverse order of adding, as designer-made forms expect: the last one added takes its edge
// first, so a Fill added before a Top gets the area below it.
class DockLayout : public QLayout {
    Q_OBJECT
public:
    explicit DockLayout(QWidget* parent = nullptr);
    ~DockLayout() override;

    void addWidget(QWidget* widget, DockStyle dock);

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    struct Entry {
        QLayoutItem* item;
        DockStyle dock;
    };
    QList<Entry> entries;
};

} // namespace Quintrel::Windows::Forms
