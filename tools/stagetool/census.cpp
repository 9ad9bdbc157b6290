/*
 * Finds out which data files use which registered classes by dumping every stage and object file
 * of one directory and throwing the text away. TakeCensus collects the class names each reading
 * met and turns them round into a list of files per class, which PrintCensus lays out. While files
 * are read, a failure handler of its own is in place and relies on readingNow being set before
 * each dump.
 */
#include "stagetool/census.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>

#include "foundation/factory.h"
#include "foundation/report.h"
#include "stagetool/dump.h"

namespace {

namespace fs = std::filesystem;

// Shared through a global because the failure handler is passed nothing but the report.
std::string readingNow;

// Names the file a report comes from: the game's report alone does not.
void ReportWithFileName(std::ostringstream& report) {
  std::cerr << "stagetool: " << readingNow << ": ";
  DefaultFailureHandler(report);
}

std::string Lower(std::string text) {
  // The unsigned char matters: tolower is undefined for the negative values a plain char may hold.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

}  // namespace

bool TakeCensus(const std::string& dir, std::vector<ClassUse>& census, std::string& error) {
  std::error_code failed;
  std::vector<fs::path> files;
  for (fs::directory_iterator entry(dir, failed), end; !failed && entry != end; entry.increment(failed)) {
    const std::string extension = Lower(entry->path().extension().string());
    if (entry->is_regular_file() && (extension == ".stg" || extension == ".res")) files.push_back(entry->path());
  }
  if (failed) {
    error = "cannot read the directory " + dir + ": " + failed.message();
    return false;
  }
  std::sort(files.begin(), files.end());

  std::map<std::string, std::vector<std::string>> users;
  // Looking a name up creates its empty list, so classes that no file uses still appear in the
  // census.
  std::unique_ptr<Iterator> registered(StreamableFactory::Instance().InitIterator());
  while (registered->HasMore()) users[static_cast<FunctionAssociation*>(registered->Next())->Name()];

  const FailureHandler previous = SetFailureHandler(ReportWithFileName);
  for (const fs::path& path : files) {
    readingNow = path.string();
    std::ifstream binary(path, std::ios::binary);
    std::ostringstream ignored;
    ClassNames met;
    if (Lower(path.extension().string()) == ".stg") {
      DumpStage(binary, ignored, &met);
    } else {
      DumpObjects(binary, ignored, &met);
    }
    // The names are a set and the paths are sorted, so a file appears once per class and in order.
    for (const std::string& name : met) {
      const auto user = users.find(name);
      // Members of classes that are never made by name (strings, sounds) are not counted.
      if (user != users.end()) user->second.push_back(path.filename().string());
    }
  }
  SetFailureHandler(previous);

  census.clear();
  for (auto& [name, usedBy] : users) census.push_back({name, std::move(usedBy)});
  return true;
}

void PrintCensus(const std::vector<ClassUse>& census, std::ostream& out) {
  size_t width = 0;
  for (const ClassUse& use : census) width = std::max(width, use.className.size());
  size_t used = 0;
  for (const ClassUse& use : census) {
    // Pads to the longest name: with a width of 8, List gets its colon and five spaces.
    out << use.className << ':' << std::string(width + 1 - use.className.size(), ' ');
    if (use.files.empty()) out << "unused";
    for (size_t i = 0; i < use.files.size(); ++i) out << (i == 0 ? "" : " ") << use.files[i];
    out << '\n';
    if (!use.files.empty()) ++used;
  }
  out << "# " << used << " of " << census.size() << " registered classes used\n";
}
