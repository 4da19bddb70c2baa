// SPDX-License-Identifier: MIT

#pragma once

// The freedesktop file-manager interface (org.freedesktop.FileManager1) that file browsers offer
// on the session bus.
namespace Quintrel::Win32::FileManagerInterface {

inline constexpr char Service[] = "org.freedesktop.FileManager1";
inline constexpr char Path[] = "/org/freedesktop/FileManager1";
inline constexpr char Interface[] = "org.freedesktop.FileManager1";
// ShowItems(as uris, s startupId): opens the folders of the files with the files selected.
inline constexpr char ShowItems[] = "ShowItems";

// Long enough for a file manager that is started on demand, short enough that a hung one does
// not freeze the window for long before the folder is opened instead.
inline constexpr int CallTimeoutMilliseconds = 5000;

} // namespace Quintrel::Win32::FileManagerInterface
