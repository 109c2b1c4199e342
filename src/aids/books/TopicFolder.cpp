/*
 * Unpacks one topic of a pack into a scratch folder so that a browser can show it as ordinary
 * files. TopicFolderFor names the folder under the cache directory, and ResetFolder empties it;
 * that must happen before ExtractTopic, which expects the folder to exist. ExtractTopic reads the
 * record through PackReader, writes the attached files into a subfolder, then writes the page,
 * putting a notice in place of a Flash movie. Damage is collected in Extracted::problems instead
 * of stopping the extraction.
 */
#include "TopicFolder.h"

#include <fstream>

#include "Paths.h"

namespace lumadi::books {

namespace fs = std::filesystem;

namespace {
// The topic folder is scratch space, rebuilt on every topic: a plain write
// (no sync) keeps showing a topic quick.
bool writeFile(const fs::path& file, std::string_view bytes) {
  // trunc replaces an earlier topic's file of the same name.
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing before the test makes a failure while flushing count as a failed write, as well as a
  // failure to open.
  out.close();
  return static_cast<bool>(out);
}
}  // namespace

fs::path TopicFolderFor(const std::string& temporaryName) {
  // An unusable temporary name falls back to "book", so all such books share one folder.
  return Paths::cacheDir() / "TempFolder" / (Paths::isSafeComponent(temporaryName) ? temporaryName : "book");
}

bool ResetFolder(const fs::path& folder, std::string* error) {
  std::error_code ec;
  // remove_all never follows a symbolic link inside the folder.
  fs::remove_all(folder, ec);
  // The folder is created only if removing it worked. The message names whichever step failed.
  if (!ec) fs::create_directories(folder, ec);
  if (ec && error) *error = folder.string() + ": " + ec.message();
  return !ec;
}

std::string PageFileName(const std::string& title, size_t node) {
  std::string name = title + ".html";
  // Example: "Lesson 1" gives "Lesson 1.html". A title containing a path separator, or over 255
  // bytes once ".html" is added, for node 7 gives "topic7.html".
  if (Paths::isSafeComponent(name) && name.size() <= 255) return name;
  return "topic" + std::to_string(node) + ".html";
}

bool IsFlashMovie(std::string_view bytes) {
  // substr stops at the end, so content shorter than three bytes never matches.
  const auto head = bytes.substr(0, 3);
  return head == "FWS" || head == "CWS" || head == "ZWS";
}

std::string FlashNotSupportedPage(const std::string& title) {
  return "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>" + title +
         "</title></head><body style=\"font-family:sans-serif;text-align:center;padding-top:3em;"
         "color:#335;background:#f4f8ff\"><p style=\"font-size:140%\">这个课件是 Flash 动画，这里不能播放。</p>"
         "<p>请在目录里选一个别的课件吧！</p></body></html>";
}

Extracted ExtractTopic(const PackReader& pack, size_t node, const std::string& title, const fs::path& folder) {
  Extracted out;
  std::string why;
  const auto record = pack.topic(node, &why);
  // A record that cannot be read yields no page and one problem.
  if (!record) {
    out.problems.push_back("node " + std::to_string(node) + ": " + why);
    return out;
  }
  // A chapter returns isPage false with no problems.
  if (!record->isPage()) return out;
  auto content = pack.page(*record, &why);
  if (!content) {
    out.problems.push_back("node " + std::to_string(node) + ": " + why);
    return out;
  }
  if (record->hasFiles) {
    if (!Paths::isSafeComponent(record->folder)) {
      out.problems.push_back("attached folder \"" + record->folder + "\": not a single plain name, files skipped");
    } else {
      const fs::path sub = folder / record->folder;
      std::error_code ec;
      // create_directory reports no error when the directory already exists.
      fs::create_directory(sub, ec);
      // symlink_status does not follow links, so a name that exists as a link is rejected and
      // writes stay inside folder.
      if (ec || !fs::is_directory(fs::symlink_status(sub, ec))) {
        out.problems.push_back("attached folder \"" + record->folder + "\" cannot be created");
      } else {
        // attachments appends its own skip reasons to problems. A file that fails to write is
        // reported, and the rest are still written.
        for (const PackFile& f : pack.attachments(*record, &out.problems))
          if (!writeFile(sub / f.name, f.bytes)) out.problems.push_back("cannot write " + f.name);
      }
    }
  }
  // The attached files are kept, and only the page body is replaced.
  if (IsFlashMovie(*content)) *content = FlashNotSupportedPage(title);
  out.pageFile = folder / PageFileName(title, node);
  out.isPage = writeFile(out.pageFile, *content);
  if (!out.isPage) out.problems.push_back("cannot write " + out.pageFile.string());
  return out;
}

}  // namespace lumadi::books
