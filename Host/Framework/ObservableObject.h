// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QString>

namespace Quintrel::Framework::ComponentModel {

// Base of objects whose properties are observed: PropertyChanged names the property that changed.
class ObservableObject : public QObject {
    Q_OBJECT
public:
    explicit ObservableObject(QObject* parent = nullptr);

signals:
    void PropertyChanged(const QString& propertyName);

protected:
    void NotifyPropertyChanged(const QString& propertyName);

    // Stores value and announces the change only when it differs from field; tells whether it did.
    template <typename T>
    bool SetProperty(const QString& propertyName, T& field, const T& value)
    {
        if (field == value)
            return false;
        field = value;
        NotifyPropertyChanged(propertyName);
        return true;
    }
};

} // namespace Quintrel::Framework::ComponentModel
