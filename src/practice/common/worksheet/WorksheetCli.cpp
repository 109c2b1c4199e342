// lumadi-worksheet: writes a printable worksheet with its answer key as PDF.
//   lumadi-worksheet --grade 2 --tag 4 [--grade G --tag T ...] --count 20 --seed 7 --out sheet.pdf [--no-key]
#include <QGuiApplication>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <random>
#include <string_view>

#include "AllGrades.h"
#include "PrintedFigures.h"
#include "WholeNumber.h"
#include "Worksheet.h"
#include "WorksheetPainter.h"

namespace ws = lumadi::practice::worksheet;

namespace {

// Prints the option summary to stderr and returns exit status 2. main returns this status directly
// for --help, for an option missing its value, for an unknown option, and when modules, count or
// out file are absent.
int Usage() {
  std::cerr << "usage: lumadi-worksheet --grade G --tag T [--grade G --tag T ...] --count N [--seed S]\n"
               "                        --out FILE.pdf [--no-key]\n"
               "  N exercises (1-" << ws::kMaxCount << ") of each module; the same seed gives the same sheet.\n";
  return 2;
}

// Reports a value that does not parse or is out of range, also with status 2. Status 1 is kept for
// modules that cannot be printed and for a PDF that cannot be written.
int Refuse(std::string_view option, std::string_view value) {
  std::cerr << "lumadi-worksheet: " << option << " " << value << " is not a number it can use\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  // A command-line tool: no window is shown, so no display is needed.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Each pair holds one --grade and the --tag that must follow it. The tag stays empty until it is
  // seen, so a grade left without a tag is caught after parsing.
  std::vector<std::pair<std::optional<int>, std::optional<int>>> modules;
  int count = 0;
  std::optional<std::uint64_t> seed;
  std::string out;
  bool key = true;
  // Every option other than --no-key, --help and -h takes the next argument as its value, so
  // "--count 20" advances i by two.
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg == "--no-key") {
      key = false;
      continue;
    }
    if (arg == "--help" || arg == "-h") return Usage();
    if (i + 1 >= argc) {
      std::cerr << "lumadi-worksheet: " << arg << " needs a value\n";
      return Usage();
    }
    std::string_view value = argv[++i];
    if (arg == "--grade") {
      auto v = lumadi::ParseWhole<int>(value);
      if (!v) return Refuse(arg, value);
      modules.push_back({v, std::nullopt});
    } else if (arg == "--tag") {
      auto v = lumadi::ParseWhole<int>(value);
      if (!v) return Refuse(arg, value);
      // Refuses a tag with no grade before it, or one whose last grade already has a tag, as in
      // "--grade 2 --tag 4 --tag 5".
      if (modules.empty() || modules.back().second) {
        std::cerr << "lumadi-worksheet: each --tag follows its --grade\n";
        return 2;
      }
      modules.back().second = v;
    } else if (arg == "--count") {
      auto v = lumadi::ParseWhole<int>(value);
      // count stays 0 until a valid --count is given, which lets the check after the loop catch
      // its absence.
      if (!v || *v < 1 || *v > ws::kMaxCount) return Refuse(arg, value);
      count = *v;
    } else if (arg == "--seed") {
      seed = lumadi::ParseWhole<std::uint64_t>(value);
      if (!seed) return Refuse(arg, value);
    } else if (arg == "--out") {
      out = value;
    } else {
      std::cerr << "lumadi-worksheet: unknown option " << arg << "\n";
      return Usage();
    }
  }
  if (modules.empty() || count == 0 || out.empty()) return Usage();

  ws::Request request;
  request.answerKey = key;
  // Without --seed the seed is drawn at random. It is printed at the end so the same sheet can be
  // made again with --seed.
  request.seed = seed ? *seed : std::random_device{}();
  const auto& registry = lumadi::practice::AllExercises();
  // The single --count applies to every module. Checking each module here turns a bad grade or tag
  // into a message and exit status 1, before anything is drawn.
  for (const auto& [grade, tag] : modules) {
    if (!tag) {
      std::cerr << "lumadi-worksheet: --grade " << *grade << " has no --tag\n";
      return 2;
    }
    const auto* g = registry.grade(*grade);
    const auto* m = g ? g->module(*tag) : nullptr;
    if (!m || !ws::Printable(registry, *m)) {
      std::cerr << "lumadi-worksheet: grade " << *grade << " tag " << *tag << " is no module with exercises\n";
      return 1;
    }
    request.modules.push_back({*grade, *tag, count});
  }

  // The application object is created only after all input has been checked; font measuring and
  // PDF painting need it.
  QGuiApplication app(argc, argv);
  // Figures must be registered before MakeSheet, because FontMetrics sizes figures by looking up
  // their id and gives an unknown id a size of zero.
  lumadi::practice::RegisterPrintedFigures();
  ws::Sheet sheet = ws::MakeSheet(registry, request, ws::FontMetrics());
  // WritePdf fails when the file cannot be opened, painting fails or the final rename fails.
  if (!ws::WritePdf(sheet, QString::fromStdString(out))) {
    std::cerr << "lumadi-worksheet: cannot write " << out << "\n";
    return 1;
  }
  std::cout << out << ": " << sheet.exercises.size() << " exercises, " << sheet.pages.size() << " pages, seed "
            << request.seed << "\n";
  return 0;
}
