#pragma once
// Printable worksheets: exercises of one or more modules drawn from a seed and
// placed on A4 pages, numbered, in two columns where they fit, with a header
// (the modules, a name and a date line), a footer naming the seed, and an
// answer key on pages of its own. Pure C++: everything is measured in
// millimetres and laid out here; a painter only draws the items.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Registry.h"

namespace lumadi::practice::worksheet {

// How many exercises of one module the sheet holds.
struct ModuleCount {
  int grade = 0;
  int tag = 0;
  int count = 1;
};

struct Request {
  std::vector<ModuleCount> modules;
  std::uint64_t seed = 0;
  bool answerKey = true;
};

inline constexpr int kMaxCount = 100;

// A module has something to put on paper: exercises it shows that are not
// text pages.
bool Printable(const Registry& registry, const ModuleDef& module);
// The module shows this exercise (a module may open a page of several and
// show some of them).
bool Shown(const ModuleDef& module, const std::string& kind);

// One drawn exercise of the sheet.
struct Drawn {
  int grade = 0, tag = 0;
  std::string caption;  // the module's
  const ExerciseKind* kind = nullptr;
  Instance inst;
};

// Draws the exercises in the order the exercise printer (lumadi-exercises)
// draws them for the same seed: module after module, `count` rounds of the
// module's exercises each. Throws std::invalid_argument for a module that
// does not exist or cannot be printed, or a count outside 1..kMaxCount.
std::vector<Drawn> Draw(const Registry& registry, const Request& request);

struct Size {
  double w = 0, h = 0;
};

// What the painter knows and the layout needs: how wide a text is at a font
// size (both in millimetres) and how large a painted figure is.
struct Metrics {
  std::function<double(const std::string& text, double size)> textWidth;
  std::function<Size(const std::string& figure)> figureSize;
};
// Widths estimated from the characters (a Chinese character one em, other
// characters 0.6 em) and figures of 50 × 40 mm: for tests and tools without
// fonts.
Metrics EstimatedMetrics();

enum class ItemKind {
  Text,     // `text` at font size `size`, left-aligned in the box, vertically centred
  Blank,    // an empty box the pupil writes into
  Line,     // a horizontal line across the box (fraction bar, column bar)
  Bracket,  // the bracket of a long division, over the box's width
  Figure,   // the painter `text` draws exercise `exercise`'s picture in the box
  Dot,      // a borrow mark: a small filled dot
  Ring,     // an unset borrow mark or choice: a small circle
};

enum class Tone { Plain, Answer, Heading, Muted };

struct Item {
  ItemKind kind = ItemKind::Text;
  double x = 0, y = 0, w = 0, h = 0;
  std::string text;
  double size = 0;
  Tone tone = Tone::Plain;
  bool bold = false;
  bool centred = false;
  int exercise = -1;  // index into Sheet::exercises; -1 for the header and footer
  // What the item reads as, in the order the screen reads the exercise
  // ("?" for a blank, the text of a text, "1" for a set borrow mark; "" =
  // nothing, as for lines and figures).
  std::string reads;
};

struct Page {
  bool key = false;
  std::vector<Item> items;
};

struct PageSetup {
  double width = 210, height = 297, margin = 12;
};

struct Sheet {
  PageSetup setup;
  std::uint64_t seed = 0;
  std::vector<Drawn> exercises;
  std::vector<Page> pages;
};

// Lays the drawn exercises out: question pages, then (when asked) the key.
Sheet LayOut(std::vector<Drawn> exercises, const Request& request, const Metrics& metrics,
             const PageSetup& setup = {});

// Draws and lays out in one step.
Sheet MakeSheet(const Registry& registry, const Request& request, const Metrics& metrics);

// The texts exercise n shows on its question pages (key = false) or its key
// pages, in reading order.
std::vector<std::string> ReadsOf(const Sheet& sheet, int exercise, bool key);

}  // namespace lumadi::practice::worksheet
