#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// What the tune and instrument sources share: lines split into words, note
// names, numbers, and errors that name the file and line.

namespace music {

struct SourceLine {
  int number = 0;
  bool indented = false;
  std::vector<std::string> words;
};

// The file's lines without comments (from a word that starts with '#' to the
// end of the line; "f#4" is a word) and without blank lines.
// A quoted word keeps its spaces and loses its quotes.
std::vector<SourceLine> SplitLines(std::string_view text);

// "c4" is MIDI note 60; "c#4" and "db4" are 61. Answers nothing for a word
// that is not a note name.
std::optional<int> ParseNoteName(std::string_view word);
std::optional<int> ParseInt(std::string_view word);

class SourceErrors {
 public:
  SourceErrors(std::string file, std::ostream& out) : file_(std::move(file)), out_(&out) {}
  // Reports "file:line: message" and answers false, so callers can return it.
  bool Error(int line, const std::string& message);
  const std::string& File() const { return file_; }

 private:
  std::string file_;
  std::ostream* out_;
};

}  // namespace music
