#pragma once

namespace lumadi {

// The application name: the window class a desktop matches the menu entry by.
inline constexpr const char* kAppName = "Lumadi";
// The desktop-file id of the menu entry, the icon, the AppStream file and the
// autostart entry. The build reads it from here to name the installed files.
inline constexpr const char* kAppId = "io.github.lumadi.Lumadi";

}  // namespace lumadi
