#pragma once

#include <QString>

#include <stdexcept>

namespace Quintrel::AppFramework {

// A setting could not be written to the settings file.
class SettingsStoreException : public std::runtime_error {
public:
    explicit SettingsStoreException(const QString& fileName);
};

} // namespace Quintrel::AppFramework
