/*
 * Maps a skin number from 0 to 20 to its scheme name and its five ribbon colours, using two
 * constexpr arrays indexed by the same number. A row's position in one array must therefore match
 * its position in the other. Name lookup walks the numbers, compares each name, and reuses the
 * number-based colour lookup. Every lookup returns nullopt rather than index outside the arrays.
 */
#include "SkinTable.h"

#include <array>

namespace lumadi {

std::optional<std::string_view> SkinSchemeName(int n) {
  // Position is the skin number. Names must stay distinct, because the name-based colour lookup
  // returns the first match.
  static constexpr std::array<std::string_view, kSkinCount> names = {
      "Blue",          "Black",           "Silver",         "UserSkin",        "Caramel",
      "Coffee",        "GlassOceans",     "iMaginary",      "Lilian",          "LiquidSky",
      "LondonLiquidSky", "McSkin",        "MoneyTwins",     "Office2007Black", "Office2007Blue",
      "Office2007Green", "Office2007Pink", "Office2007Silver", "Stardust",     "Valentine",
      "Xmas2008Blue"};
  // Negative and too-large numbers are rejected before the cast, so the unsigned index is always
  // in range: -1 and 21 both give nullopt.
  if (n < 0 || n >= kSkinCount) return std::nullopt;
  return names[static_cast<size_t>(n)];
}

std::optional<SkinColors> SkinSchemeColors(int n) {
  // tabBar, panel, accent, text, tabText
  static constexpr std::array<SkinColors, kSkinCount> colors = {{
      {0xBFDBFF, 0xDFECFC, 0x3D7FD6, 0x15428B, 0x15428B},  // Blue
      {0x2B2B2B, 0x535353, 0xF2A93B, 0xF0F0F0, 0xFFFFFF},  // Black
      {0xD6DBE3, 0xEEF0F4, 0x7A8BA3, 0x2E3A4C, 0x2E3A4C},  // Silver
      {0xCBE3C8, 0xEAF4E8, 0x4E9A45, 0x24461F, 0x24461F},  // UserSkin
      {0xE9D6B8, 0xF7EEDF, 0xC0813A, 0x5A3A14, 0x5A3A14},  // Caramel
      {0xB89A7E, 0xE8DCCF, 0x7B4F2E, 0x3B2412, 0xFFFFFF},  // Coffee
      {0x9ACFE6, 0xDDF1F8, 0x1E88B7, 0x0D4660, 0x0D4660},  // GlassOceans
      {0xE4E4F2, 0xF6F6FB, 0x8E7CC3, 0x3A2F63, 0x3A2F63},  // iMaginary
      {0xE8D8F2, 0xF7F0FB, 0xA05FC8, 0x4B2363, 0x4B2363},  // Lilian
      {0xA9D7F5, 0xE3F3FD, 0x2B8FE0, 0x0E4C7F, 0x0E4C7F},  // LiquidSky
      {0x8DB3D9, 0xDCE8F4, 0x2D5F96, 0x14324F, 0xFFFFFF},  // LondonLiquidSky
      {0xC9D1DA, 0xEDF0F3, 0x5A6B7D, 0x27313B, 0x27313B},  // McSkin
      {0xF3C6D3, 0xFCEAF0, 0xD3577B, 0x6B1D34, 0x6B1D34},  // MoneyTwins
      {0x3B3B3B, 0x5F5F5F, 0xF5B041, 0xF4F4F4, 0xFFFFFF},  // Office2007Black
      {0xBCD4F2, 0xE1ECFA, 0x3B6FB6, 0x15428B, 0x15428B},  // Office2007Blue
      {0xC7E2C0, 0xE9F5E5, 0x4A9440, 0x20461A, 0x20461A},  // Office2007Green
      {0xF6C9DA, 0xFDEBF2, 0xE0568C, 0x6E1C3D, 0x6E1C3D},  // Office2007Pink
      {0xDDE1E6, 0xF2F4F6, 0x8792A0, 0x333A44, 0x333A44},  // Office2007Silver
      {0x2E3556, 0x4A5380, 0xF7D35C, 0xF3F3FA, 0xFFFFFF},  // Stardust
      {0xF7C6C6, 0xFDEAEA, 0xD83A4F, 0x70121F, 0x70121F},  // Valentine
      {0xB7D3EE, 0xE4EFFA, 0xC8102E, 0x123B66, 0x123B66},  // Xmas2008Blue
  }};
  // Same bounds check as the name lookup, so 20 is the last valid skin.
  if (n < 0 || n >= kSkinCount) return std::nullopt;
  return colors[static_cast<size_t>(n)];
}

// Exact, case-sensitive match found by a linear scan: "Blue" finds skin 0, while "blue" gives
// nullopt.
std::optional<SkinColors> SkinSchemeColors(std::string_view scheme) {
  for (int n = 0; n < kSkinCount; ++n)
    if (SkinSchemeName(n) == scheme) return SkinSchemeColors(n);
  return std::nullopt;
}

}  // namespace lumadi
