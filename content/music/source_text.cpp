/*
 * Splits source text into numbered lines of words and reads note names and whole numbers from
 * single words. The parsers build on these pieces: a word that does not fit gives an empty
 * optional, and the caller turns that into a message through SourceErrors, whose false it can
 * return directly.
 */
#include "music/source_text.h"

#include <cctype>
#include <charconv>

namespace music {

std::vector<SourceLine> SplitLines(std::string_view text) {
  std::vector<SourceLine> lines;
  int number = 0;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view raw = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    ++number;
    SourceLine line{number, !raw.empty() && std::isspace(static_cast<unsigned char>(raw[0])), {}};
    size_t i = 0;
    while (i < raw.size()) {
      const char c = raw[i];
      if (std::isspace(static_cast<unsigned char>(c))) {
        ++i;
      } else if (c == '#') {
        break;
      } else if (c == '"') {
        // An unclosed quote takes the rest of the line.
        const size_t close = raw.find('"', i + 1);
        const size_t stop = close == std::string_view::npos ? raw.size() : close;
        line.words.emplace_back(raw.substr(i + 1, stop - i - 1));
        i = stop + 1;
      } else {
        size_t j = i;
        while (j < raw.size() && !std::isspace(static_cast<unsigned char>(raw[j]))) ++j;
        line.words.emplace_back(raw.substr(i, j - i));
        i = j;
      }
    }
    // Skipped lines have still been counted, so the numbers match the source.
    if (!line.words.empty()) lines.push_back(std::move(line));
  }
  return lines;
}

std::optional<int> ParseNoteName(std::string_view word) {
  static constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
  if (word.size() < 2 || word[0] < 'a' || word[0] > 'g') return std::nullopt;
  int note = kSemitones[word[0] - 'a'];
  size_t i = 1;
  if (word[i] == '#') {
    ++note;
    ++i;
  } else if (word[i] == 'b' && i + 1 < word.size()) {
    --note;
    ++i;
  }
  if (i + 1 != word.size() || !std::isdigit(static_cast<unsigned char>(word[i]))) return std::nullopt;
  // Octave 4 starts at 12 * 5 = 60: "a4" is 9 + 60 = 69 and "cb4" is -1 + 60 = 59.
  return note + 12 * (word[i] - '0' + 1);
}

std::optional<int> ParseInt(std::string_view word) {
  int value = 0;
  const char* end = word.data() + word.size();
  auto [rest, error] = std::from_chars(word.data(), end, value);
  // The whole word has to be a number. from_chars takes a leading "-" but no "+".
  if (error != std::errc() || rest != end || word.empty()) return std::nullopt;
  return value;
}

bool SourceErrors::Error(int line, const std::string& message) {
  *out_ << file_ << ":" << line << ": " << message << "\n";
  return false;
}

}  // namespace music
