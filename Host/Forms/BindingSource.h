// SPDX-License-Identifier: MIT

#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>

namespace Quintrel::Windows::Forms {

// Connects a window's controls to its view model. It is typed to the view model's class, and
// refuses a data source of any other class, so that a binding never reads the wrong object.
// Between BeginInit and EndInit a new data source is held back and announced only at EndInit.
class BindingSource : public QObject {
    Q_OBJECT
public:
    explicit BindingSource(QObject* parent = nullptr);

    const QMetaObject* DataSourceType() const;
    template <typename T>
    void SetDataSourceType()
    {
        SetDataSourceType(&T::staticMetaObject);
    }
    void SetDataSourceType(const QMetaObject* type);

    QObject* DataSource() const;
    // Null, or an object of the data source type; other objects are rejected as null.
    void SetDataSource(QObject* source);

    void BeginInit();
    void EndInit();
    bool IsInitializing() const;

signals:
    void DataSourceChanged(QObject* source);

private:
    bool Accepts(const QObject* source) const;

    const QMetaObject* dataSourceType = &QObject::staticMetaObject;
    QPointer<QObject> dataSource;
    bool initializing = false;
    bool changedWhileInitializing = false;
};

} // namespace Quintrel::Windows::Forms
