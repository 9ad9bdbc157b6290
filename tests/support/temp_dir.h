#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// The bytes of the file at `path`, empty when there is none.
std::string ReadFile(const std::filesystem::path& path);

// A fresh directory that is the current directory while the object lives.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  void Write(const std::string& name, const std::vector<std::uint8_t>& bytes) const;
  void WriteText(const std::string& name, const std::string& text) const;
  std::vector<std::uint8_t> Read(const std::string& name) const;
  bool Exists(const std::string& name) const;
  std::vector<std::string> Names() const;  // sorted

 private:
  std::filesystem::path path_;
  std::filesystem::path previous_;
};
