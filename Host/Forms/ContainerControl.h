#pragma once

#include <QWidget>

namespace Quintrel::Windows::Forms {

// A plain area that holds other controls; its children dock inside it (DockLayout).
class ContainerControl : public QWidget {
    Q_OBJECT
public:
    explicit ContainerControl(QWidget* parent = nullptr);

    // A name for the area, for accessibility tools; it is not drawn.
    QString Text() const;
    void SetText(const QString& text);
};

} // namespace Quintrel::Windows::Forms
