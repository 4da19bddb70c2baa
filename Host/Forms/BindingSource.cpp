// SPDX-License-Identifier: MIT

#include "BindingSource.h"

namespace Quintrel::Windows::Forms {

// Holds the object that bindings read and announces a change of it through DataSourceChanged. A
// candidate must pass Accepts, which admits null and objects whose class is the data source type
// or derives from it. During initialization a change only sets a flag, and EndInit then sends one
// signal with the latest source.
BindingSource::BindingSource(QObject* parent)
    : QObject(parent)
{
}

const QMetaObject* BindingSource::DataSourceType() const
{
    return dataSourceType;
}

void BindingSource::SetDataSourceType(const QMetaObject* type)
{
    dataSourceType = type;
    // A source that does not fit the new type is cleared through SetDataSource, so listeners hear
    // of it.
    if (!Accepts(dataSource))
        SetDataSource(nullptr);
}

QObject* BindingSource::DataSource() const
{
    return dataSource;
}

void BindingSource::SetDataSource(QObject* source)
{
    if (!Accepts(source))
        source = nullptr;
    if (dataSource == source)
        return;
    dataSource = source;
    if (initializing)
        changedWhileInitializing = true;
    else
        emit DataSourceChanged(dataSource);
}

void BindingSource::BeginInit()
{
    initializing = true;
}

void BindingSource::EndInit()
{
    initializing = false;
    if (changedWhileInitializing) {
        changedWhileInitializing = false;
        emit DataSourceChanged(dataSource);
    }
}

bool BindingSource::IsInitializing() const
{
    return initializing;
}

bool BindingSource::Accepts(const QObject* source) const
{
    return !source || source->metaObject()->inherits(dataSourceType);
}

} // namespace Quintrel::Windows::Forms
