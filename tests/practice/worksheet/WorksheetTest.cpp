/*
 * GoogleTest suite for building printable worksheets. The fixture installs the source tree's
 * language files for each test, and each test calls MakeSheet with estimated text metrics. It
 * checks page geometry: margins, no exercise split over pages, no overlapping exercises or texts.
 * It also checks numbering, footers and headings, that a seed gives the same sheet and that bad
 * requests throw. Two tests compare against outside programs: the exercise printer's JSON lines
 * for the same seed, and the worksheet tool's PDF as read back by pdftotext and pdffonts.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "AllGrades.h"
#include "RunCommand.h"
#include "TempDir.h"
#include "UntIniLanguage.h"
#include "Worksheet.h"

namespace ws = lumadi::practice::worksheet;
using lumadi::practice::AllExercises;

namespace {

// Axis-aligned rectangle in page units: left, top, right, bottom.
struct Box {
  double l, t, r, b;
  // Boxes count as overlapping only when they cross by more than slack on both axes, so touching
  // edges pass. For example, with a.r = 10 and b.l = 9.97, 9.97 < 10 − 0.05 is false, so there is
  // no overlap.
  bool overlaps(const Box& o, double slack = 0.05) const {
    return l < o.r - slack && o.l < r - slack && t < o.b - slack && o.t < b - slack;
  }
};

Box BoxOf(const ws::Item& i) { return {i.x, i.y, i.x + i.w, i.y + i.h}; }

// The Chinese language file of the source tree, for the sheet's own words.
class WorksheetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::ofstream(dir_ / "Lang.ini") << "[Language]\nLangID=2052\n";
    language_ = std::make_unique<lumadi::TMyIniLanguage>(dir_ / "Lang.ini",
                                                         std::filesystem::path(LUMADI_SOURCE_DIR) / "assets");
    lumadi::SetLanguage(language_.get());
  }
  void TearDown() override { lumadi::SetLanguage(nullptr); }

  // GoogleTest makes a new fixture per test, so each test gets its own folder and language file.
  TempDir dir_;
  std::unique_ptr<lumadi::TMyIniLanguage> language_;
};

}  // namespace

// Every module with exercises fills pages with 40 of them (and its key):
// each exercise keeps to the printable area, stays on one page, overlaps no
// other, and its texts do not run into each other.
TEST_F(WorksheetTest, EveryModuleLaysOutFortyExercises) {
  const auto& all = AllExercises();
  ws::PageSetup page;
  for (const auto& g : all.grades())
    for (const auto& m : g.modules) {
      // Modules with nothing printable, such as reading pages, are skipped.
      if (!ws::Printable(all, m)) continue;
      SCOPED_TRACE("grade " + std::to_string(m.grade) + " tag " + std::to_string(m.tag));
      // One module with 40 exercises, seed 11 and the answer key included.
      ws::Request request{{{m.grade, m.tag, 40}}, 11, true};
      ws::Sheet sheet = ws::MakeSheet(all, request, ws::EstimatedMetrics());
      // Expect 40 for every kind the module shows whose first form is not a text page.
      ASSERT_EQ(sheet.exercises.size(), 40 * std::count_if(m.kinds.begin(), m.kinds.end(), [&](const auto& id) {
                                          return ws::Shown(m, id) &&
                                                 all.kind(id)->form(0).kind != lumadi::practice::Form::Kind::TextPage;
                                        }));
      // Question pages and key pages are checked separately, and each must place every exercise.
      for (bool key : {false, true}) {
        std::map<int, int> pageOf;
        std::map<std::pair<int, int>, Box> extent;  // (page, exercise) -> box
        for (size_t p = 0; p < sheet.pages.size(); ++p) {
          const ws::Page& pg = sheet.pages[p];
          if (pg.key != key) continue;
          std::vector<const ws::Item*> texts;
          for (const ws::Item& i : pg.items) {
            // The 1e-6 allowance absorbs floating-point rounding at the margins.
            EXPECT_GE(i.x, page.margin - 1e-6);
            EXPECT_GE(i.y, page.margin - 1e-6);
            EXPECT_LE(i.x + i.w, page.width - page.margin + 1e-6) << i.text;
            EXPECT_LE(i.y + i.h, page.height - page.margin + 1e-6) << i.text;
            // Items with no exercise, such as headings and footers, are only held to the margins.
            if (i.exercise < 0) continue;
            // The first page an exercise's item is seen on is recorded; an item on any other page
            // means the exercise was split.
            auto [at, fresh] = pageOf.emplace(i.exercise, static_cast<int>(p));
            EXPECT_EQ(at->second, static_cast<int>(p)) << "exercise " << i.exercise + 1 << " split";
            Box b = BoxOf(i);
            // Grows the exercise's box on this page to the union of all its items.
            auto [e, first] = extent.emplace(std::pair(static_cast<int>(p), i.exercise), b);
            if (!first) e->second = {std::min(e->second.l, b.l), std::min(e->second.t, b.t),
                                     std::max(e->second.r, b.r), std::max(e->second.b, b.b)};
            if (i.kind == ws::ItemKind::Text) texts.push_back(&i);
          }
          // Compares every pair of text items on the page, but only within one exercise.
          for (size_t a = 0; a < texts.size(); ++a)
            for (size_t b = a + 1; b < texts.size(); ++b)
              if (texts[a]->exercise == texts[b]->exercise) {
                EXPECT_FALSE(BoxOf(*texts[a]).overlaps(BoxOf(*texts[b])))
                    << texts[a]->text << " / " << texts[b]->text << " in exercise " << texts[a]->exercise + 1;
              }
        }
        // Every exercise must appear on some page of this kind.
        EXPECT_EQ(pageOf.size(), sheet.exercises.size()) << (key ? "key" : "questions");
        // The map is ordered by (page, exercise), so one page's entries are adjacent. The inner
        // loop stops at the first entry of another page and only compares exercises that share a
        // page.
        for (auto a = extent.begin(); a != extent.end(); ++a)
          for (auto b = std::next(a); b != extent.end() && b->first.first == a->first.first; ++b)
            EXPECT_FALSE(a->second.overlaps(b->second))
                << "exercises " << a->first.second + 1 << " and " << b->first.second + 1;
      }
    }
}

// The key shows what the screen reveals for the same draw: the exercise
// printer's "reveal" texts for the same seed, exercise by exercise; the
// question pages show its question, a blank for every "?".
TEST_F(WorksheetTest, KeyHoldsTheExercisePrintersAnswers) {
  struct Case {
    int grade, tag, count;
    std::uint64_t seed;
  };
  for (Case c : {Case{2, 4, 30, 5}, Case{2, 3, 10, 8}, Case{1, 3, 25, 2}, Case{3, 17, 12, 3}, Case{3, 8, 6, 1},
                 Case{3, 13, 6, 4}}) {
    SCOPED_TRACE("grade " + std::to_string(c.grade) + " tag " + std::to_string(c.tag));
    // Each line the exercise printer writes is one JSON object with the exercise's kind, its
    // reveal texts and its question texts.
    CommandRun printed = RunCommand(std::string(EXERCISES_BINARY) + " --grade " + std::to_string(c.grade) + " --tag " +
                        std::to_string(c.tag) + " --count " + std::to_string(c.count) + " --seed " +
                        std::to_string(c.seed));
    ASSERT_EQ(printed.code, 0) << printed.out;
    ws::Sheet sheet = ws::MakeSheet(AllExercises(), {{{c.grade, c.tag, c.count}}, c.seed, true},
                                    ws::EstimatedMetrics());
    std::istringstream lines(printed.out);
    std::string line;
    int n = 0;
    while (std::getline(lines, line)) {
      auto json = nlohmann::json::parse(line);
      // The page's other exercises are drawn too but stay off the sheet.
      if (!ws::Shown(*AllExercises().grade(c.grade)->module(c.tag), json["kind"].get<std::string>())) continue;
      // Guards the index before it is used to read the sheet.
      ASSERT_LT(n, static_cast<int>(sheet.exercises.size()));
      EXPECT_EQ(sheet.exercises[static_cast<size_t>(n)].kind->id(), json["kind"].get<std::string>());
      EXPECT_EQ(ws::ReadsOf(sheet, n, true), json["reveal"].get<std::vector<std::string>>()) << "exercise " << n + 1;
      EXPECT_EQ(ws::ReadsOf(sheet, n, false), json["question"].get<std::vector<std::string>>()) << "exercise " << n + 1;
      ++n;
    }
    // Every exercise on the sheet must have been matched by a printed line.
    EXPECT_EQ(n, static_cast<int>(sheet.exercises.size()));
  }
}

TEST_F(WorksheetTest, SheetsAreNumberedAndCarryTheirSeed) {
  // Two modules, 40 and 10 exercises, seed 77, with key; the numbers must run 1 to 50 across both.
  ws::Sheet sheet = ws::MakeSheet(AllExercises(), {{{2, 4, 40}, {1, 3, 10}}, 77, true}, ws::EstimatedMetrics());
  ASSERT_EQ(sheet.exercises.size(), 50u);
  std::vector<std::string> numbers, footers, headings;
  for (const ws::Page& p : sheet.pages)
    for (const ws::Item& i : p.items) {
      if (i.bold && i.exercise >= 0 && i.reads.empty() && !p.key) numbers.push_back(i.text);  // not a sign
      if (i.tone == ws::Tone::Muted && i.exercise < 0) footers.push_back(i.text);
      if (i.tone == ws::Tone::Heading) headings.push_back(i.text);
    }
  ASSERT_EQ(numbers.size(), 50u);
  for (int n = 0; n < 50; ++n) EXPECT_EQ(numbers[static_cast<size_t>(n)], std::to_string(n + 1) + ".");
  // Each page, question or key, carries exactly one footer.
  ASSERT_EQ(footers.size(), sheet.pages.size());
  EXPECT_EQ(footers.front(), "题目编号 77　第 1 页，共 " + std::to_string(sheet.pages.size()) + " 页");
  // rfind with position 0 is a prefix test: the last footer, on a key page, starts with 答案.
  EXPECT_EQ(footers.back().rfind("答案", 0), 0u);
  ASSERT_FALSE(headings.empty());
  EXPECT_EQ(headings.front(), "减法笔算、两数加法运算");
  // The same request gives the same sheet; the key can be left out.
  ws::Sheet again = ws::MakeSheet(AllExercises(), {{{2, 4, 40}, {1, 3, 10}}, 77, false}, ws::EstimatedMetrics());
  // A second build with the same modules and seed gives the same questions, and with the key off
  // no page is a key page.
  for (int n = 0; n < 50; ++n) EXPECT_EQ(ws::ReadsOf(again, n, false), ws::ReadsOf(sheet, n, false));
  for (const ws::Page& p : again.pages) EXPECT_FALSE(p.key);
}

TEST_F(WorksheetTest, RequestsOutsideTheCatalogAreRefused) {
  // A grade and a tag the catalogue does not offer, a zero count and a count above kMaxCount must
  // each throw invalid_argument.
  for (ws::ModuleCount bad : {ws::ModuleCount{9, 1, 5}, ws::ModuleCount{1, 999, 5}, ws::ModuleCount{2, 4, 0},
                              ws::ModuleCount{2, 4, ws::kMaxCount + 1}})
    EXPECT_THROW(ws::Draw(AllExercises(), {{bad}, 1, true}), std::invalid_argument);
}

// The command-line tool writes a PDF whose text a PDF reader gets back: the
// question numbers, and on the key pages the answers; the Chinese font is
// embedded.
TEST_F(WorksheetTest, ToolWritesAReadablePdf) {
  std::string pdf = (dir_ / "sheet.pdf").string();
  CommandRun made = RunCommand(std::string(WORKSHEET_BINARY) + " --grade 2 --tag 4 --count 12 --seed 9 --out " + pdf);
  ASSERT_EQ(made.code, 0) << made.out;
  // The trailing "-" sends the extracted text to standard output, which RunCommand collects.
  CommandRun text = RunCommand("pdftotext -layout " + pdf + " -");
  ASSERT_EQ(text.code, 0) << text.out;
  for (int n = 1; n <= 12; ++n) EXPECT_NE(text.out.find(std::to_string(n) + "."), std::string::npos) << n;
  EXPECT_NE(text.out.find("减法笔算"), std::string::npos);
  EXPECT_NE(text.out.find("姓名"), std::string::npos);
  ws::Sheet sheet = ws::MakeSheet(AllExercises(), {{{2, 4, 12}}, 9, true}, ws::EstimatedMetrics());
  // The key pages (after the form feed that ends the last question page).
  std::string key = text.out.substr(text.out.find("答案"));
  for (int n = 0; n < 12; ++n) {
    const auto& inst = sheet.exercises[static_cast<size_t>(n)].inst;
    // Only the last digit of a − b is looked for in the key text, a loose check. For example, a =
    // 52 and b = 17 give 35, and the key must contain '5'.
    long long difference = inst.num.at("a") - inst.num.at("b");
    EXPECT_NE(key.find(std::to_string(difference).back()), std::string::npos);
  }
  CommandRun fonts = RunCommand("pdffonts " + pdf);
  ASSERT_EQ(fonts.code, 0) << fonts.out;
  std::istringstream rows(fonts.out);
  std::string row;
  bool chinese = false;
  while (std::getline(rows, row))
    if (row.find("WenQuanYi") != std::string::npos) {
      chinese = true;
      // The spaces around "yes" keep the match to a whole column value of pdffonts' table.
      EXPECT_NE(row.find(" yes "), std::string::npos) << row;  // embedded
    }
  EXPECT_TRUE(chinese) << fonts.out;
}

TEST_F(WorksheetTest, ToolRefusesBadArguments) {
  std::string pdf = (dir_ / "x.pdf").string();
  // Each argument set spoils or leaves out one argument: zero count, no --out, no grade, no tag,
  // unknown tag, non-numeric seed, unwritable path, unknown option.
  for (const std::string& args : std::vector<std::string>{
           std::string("--grade 2 --tag 4 --count 0 --out ") + pdf, "--grade 2 --tag 4 --count 5", "--tag 4 --count 5 --out " + pdf,
        "--grade 2 --count 5 --out " + pdf, "--grade 2 --tag 999 --count 5 --out " + pdf,
        "--grade 2 --tag 4 --count 5 --seed x --out " + pdf, "--grade 2 --tag 4 --count 5 --out /no/such/folder/x.pdf",
        "--grade 2 --tag 4 --count 5 --colour red --out " + pdf}) {
    CommandRun r = RunCommand(std::string(WORKSHEET_BINARY) + " " + args);
    EXPECT_NE(r.code, 0) << args;
    // The tool's error output must name the tool.
    EXPECT_NE(r.out.find("lumadi-worksheet"), std::string::npos) << args << ": " << r.out;
  }
  // None of the refused runs may have written the file.
  EXPECT_FALSE(std::filesystem::exists(pdf));
}
