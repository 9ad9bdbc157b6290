/*
 * Gives a test its own scratch directory and plain helpers to fill and inspect it. The current
 * directory belongs to the whole process, so nested instances have to be destroyed in reverse
 * order to restore it correctly.
 */
#include "support/temp_dir.h"

#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <iterator>

TempDir::TempDir() : previous_(std::filesystem::current_path()) {
  std::string pattern = (std::filesystem::temp_directory_path() / "setup_test_XXXXXX").string();
  // mkdtemp replaces the trailing X characters in place, which is why it gets the string's own
  // writable buffer.
  path_ = mkdtemp(pattern.data());
  std::filesystem::current_path(path_);
}

TempDir::~TempDir() {
  // The directory is left before it is removed. Removal reports through an error code, so a
  // failure there does not throw from the destructor.
  std::filesystem::current_path(previous_);
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void TempDir::Write(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
  std::ofstream out(path_ / name, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void TempDir::WriteText(const std::string& name, const std::string& text) const { std::ofstream(path_ / name) << text; }

std::vector<std::uint8_t> TempDir::Read(const std::string& name) const {
  std::ifstream in(path_ / name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool TempDir::Exists(const std::string& name) const { return std::filesystem::exists(path_ / name); }

std::vector<std::string> TempDir::Names() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(path_))
    names.push_back(entry.path().filename().string());
  // Directory iteration has no specified order, so sorting makes the result comparable.
  std::sort(names.begin(), names.end());
  return names;
}
