// SPDX-License-Identifier: MIT

#include "ObservableObject.h"

namespace Quintrel::Framework::ComponentModel {

// Raises PropertyChanged through one protected method, which SetProperty calls once the new value
// is stored.
ObservableObject::ObservableObject(QObject* parent)
    : QObject(parent)
{
}

void ObservableObject::NotifyPropertyChanged(const QString& propertyName)
{
    emit PropertyChanged(propertyName);
}

} // namespace Quintrel::Framework::ComponentModel
