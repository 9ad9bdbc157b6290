#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "stagetool/indexed_png.h"

// The pictures of a stage or object file, found in its dump text: each
// Bitimage and Sprite, named by the path of fields that leads to it
// ("child3.picture.store"; a field name that repeats in its object is
// numbered from 1). Lightmaps hold shade rows, not colours, and stay out.
class DumpPictures {
 public:
  struct Entry {
    std::string name;
    std::string className;
    size_t sizeLine;   // of the "size:" line in the text
    size_t blockLine;  // of the "block:" line
  };

  // False with "line N: problem" for text that is not a dump.
  bool Parse(const std::string& text, std::string& error);

  const std::vector<Entry>& Entries() const { return entries_; }
  // The stage's palette (for a stage that starts black, the first colours it
  // fades to), or the game's default colours for an object file.
  const indexed_png::Palette& Palette() const { return palette_; }

  // The pixels of one picture; false for a block that does not hold them.
  bool Pixels(const Entry& entry, indexed_png::Picture& picture, std::string& error) const;
  // Puts new pixels (the picture's own size) in place of the entry's.
  bool Replace(const Entry& entry, const indexed_png::Picture& picture, std::string& error);
  // The text with the replaced pictures.
  std::string Text() const;

 private:
  std::vector<std::string> lines_;
  std::vector<Entry> entries_;
  indexed_png::Palette palette_;
};
