/*
 * Pins the catalogue helpers. They map a ShowTool tag to a page index and a kToolPages entry, and
 * CentredPanel places a panel in its frame according to its tag.
 */
#include "ToolCatalog.h"

#include <gtest/gtest.h>

using namespace lumadi::tools;

TEST(ToolCatalog, ShowToolTagChoosesThePage) {
  EXPECT_EQ(PageForTag(1), 0);   // the empty page
  EXPECT_EQ(PageForTag(2), 1);
  EXPECT_EQ(PageForTag(12), 11);
  EXPECT_EQ(PageForTag(0), std::nullopt);
  EXPECT_EQ(PageForTag(13), std::nullopt);
  EXPECT_EQ(PageForTag(-1), std::nullopt);
  EXPECT_EQ(kToolPages[2].tool, ToolKind::ZhiShuHeHeShu);
  EXPECT_EQ(kToolPages[11].page, "Page11_FenShuChFenShu");
}

TEST(ToolCatalog, PanelsAreCentredAndKeptInsideTheFrame) {
  struct Case { int fw, fh, pw, ph, tag; std::optional<PanelPos> want; } cases[] = {
      {531, 346, 489, 217, -2, PanelPos{21, 65}},
      {531, 346, 177, 140, -2, PanelPos{177, 103}},
      {292, 400, 489, 217, -2, PanelPos{0, 92}},     // narrower than the panel
      {292, 100, 489, 217, -2, PanelPos{0, 0}},
      {292, 100, 489, 217, 0, PanelPos{-98, -58}},   // Tag 0 may leave the frame
      {101, 101, 50, 50, 0, PanelPos{25, 25}},
      {531, 346, 100, 100, 1, std::nullopt},          // other tags stay put
  };
  // The expected positions are half the frame minus half the panel, each halved by integer
  // division: 531/2 - 489/2 = 265 - 244 = 21, and 346/2 - 217/2 = 173 - 108 = 65. Tag -2 turns a
  // negative result into 0; tag 0 keeps it.
  for (auto c : cases) EXPECT_EQ(CentredPanel(c.fw, c.fh, c.pw, c.ph, c.tag), c.want) << c.fw << "x" << c.fh;
}
