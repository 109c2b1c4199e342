#pragma once
#include <optional>
#include <string_view>

namespace lumadi {

// The 21 ribbon colour schemes by skin number; nullopt for any other number.
std::optional<std::string_view> SkinSchemeName(int n);
inline constexpr int kSkinCount = 21;

// The colours a scheme paints the ribbon with, as 0xRRGGBB.
struct SkinColors {
  unsigned tabBar;     // the strip behind the tabs and the application button
  unsigned panel;      // the body of the active tab
  unsigned accent;     // selected tab, hovered button, group captions
  unsigned text;       // text on the panel
  unsigned tabText;    // text on the tab strip
};
// The colours of skin n (0..20), or nullopt.
std::optional<SkinColors> SkinSchemeColors(int n);
// The colours of a scheme by name, or nullopt for an unknown name.
std::optional<SkinColors> SkinSchemeColors(std::string_view scheme);

}  // namespace lumadi
