/*
 * Reads a dump's text line by line, names the pictures in it, and turns their hex blocks into
 * pixels and back. Parse has to come first: it keeps the lines, the palette and the numbers of
 * each picture's size and block lines, through which Pixels and Replace find their text. Replace
 * rewrites those two lines without adding or removing any, so the other entries stay valid, and
 * Text joins the lines again. Both kinds of block begin with 8 bytes of width and height and store
 * columns from the bottom, while Picture holds rows from the top.
 */
#include "stagetool/pictures.h"

#include <cstring>
#include <map>
#include <sstream>
#include <string_view>

#include "builder/blocks.h"
#include "graphics/video_medium.h"
#include "stagetool/text_form.h"

namespace {

constexpr std::string_view kBytes = "bytes ";

// The result points into the caller's string and must not outlive it. Dropping '\r' lets text with
// Windows line ends through.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// "name: rest" into its two parts; a line without a name keeps it all as rest.
void SplitField(std::string_view line, std::string_view& name, std::string_view& rest) {
  const size_t colon = line.find(": ");
  const size_t space = line.find(' ');
  // The colon must come before the first space, so a name never contains one: "block: bytes 00"
  // splits after "block", while "member Sprite {" is all rest.
  if (colon != std::string_view::npos && colon < space) {
    name = line.substr(0, colon);
    rest = line.substr(colon + 2);
  } else {
    name = {};
    rest = line;
  }
}

// An object or member the text opens: "object Class @N {" or "member Class {".
struct Node {
  std::string field;  // the field that holds it; its class when it has none
  std::string className;
  // An index into the vector of nodes, which stays good when the vector grows; -1 for the top.
  int parent;
  std::vector<int> children;
  // SIZE_MAX means the line has not been seen, since 0 is a real line number.
  size_t sizeLine = SIZE_MAX;
  size_t blockLine = SIZE_MAX;
};

// Compares each component with the same one of the first colour: byte 7, the second component of
// colour 2, with byte 1. An empty palette counts as one colour.
bool OneColour(const std::vector<uint8_t>& palette) {
  for (size_t i = 3; i < palette.size(); ++i)
    if (palette[i] != palette[i % 3]) return false;
  return true;
}

// Pixels and Replace treat whatever is not a "Bitimage" as run-length columns, so a class added
// here needs its own branch in both.
bool IsPicture(const std::string& className) { return className == "Bitimage" || className == "Sprite"; }

// Copied because `at` need not be aligned, and read in the machine's byte order. The caller makes
// sure that four bytes are there.
uint32_t Get32(const std::vector<uint8_t>& block, size_t at) {
  uint32_t value;
  std::memcpy(&value, block.data() + at, 4);
  return value;
}

// Gives nullopt both for a field that is not bytes and for hex that does not parse.
std::optional<std::vector<uint8_t>> BlockOf(const std::string& line) {
  std::string_view name, rest;
  SplitField(Trim(line), name, rest);
  if (rest.substr(0, kBytes.size()) != kBytes) return std::nullopt;
  return text_form::ParseHex(rest.substr(kBytes.size()));
}

// Raw columns, the bottom pixel of each first.
bool BitimagePixels(const std::vector<uint8_t>& block, indexed_png::Picture& picture) {
  const size_t w = size_t(picture.width), h = size_t(picture.height);
  if (block.size() != 8 + w * h) return false;
  // For 2 by 3 pixels the block has 14 bytes, and the top right pixel (x = 1, y = 0) comes from 8
  // + 3 + 2 = 13, the last one.
  for (size_t x = 0; x < w; ++x)
    for (size_t y = 0; y < h; ++y) picture.index[y * w + x] = block[8 + x * h + (h - 1 - y)];
  picture.opaque.assign(w * h, true);
  return true;
}

// Columns of (skip, run, pixels) from the bottom; the table's entries count
// from its end, less the first entry.
bool SpritePixels(const std::vector<uint8_t>& block, indexed_png::Picture& picture) {
  const size_t w = size_t(picture.width), h = size_t(picture.height);
  const size_t table = 8 + 4 * w;
  if (block.size() < table) return false;
  const uint32_t first = w ? Get32(block, 8) : 0;
  picture.opaque.assign(w * h, false);
  for (size_t x = 0; x < w; ++x) {
    // With w = 2 the table ends at 16; entries of 100 and 106 put the columns at 16 and 22.
    size_t at = table + size_t(Get32(block, 8 + 4 * x) - first);
    size_t row = 0;
    // With h = 10, the bytes 3, 4, four pixels, 3 leave rows 0 to 2 empty, draw 3 to 6 and skip to
    // the top. A skip that reaches the top has no run after it. A pair of zeros adds no rows but
    // moves `at` on, so the bounds tests still end the loop.
    while (row < h) {
      if (at >= block.size()) return false;
      row += block[at++];
      if (row >= h) break;
      if (at >= block.size()) return false;
      const size_t run = block[at++];
      // Tested before copying, so the loop below needs no checks of its own.
      if (row + run > h || at + run > block.size()) return false;
      for (size_t i = 0; i < run; ++i, ++row) {
        const size_t pixel = (h - 1 - row) * w + x;
        picture.index[pixel] = block[at++];
        picture.opaque[pixel] = true;
      }
    }
    // A skip may end at the top but not beyond it.
    if (row != h) return false;
  }
  return true;
}

// Bytes of a run-length block the builder made: its last column ends it.
size_t SpriteLength(const uint8_t* block, const indexed_png::Picture& picture) {
  const size_t w = size_t(picture.width), h = size_t(picture.height);
  if (w == 0) return 8;
  uint32_t last;
  std::memcpy(&last, block + 8 + 4 * (w - 1), 4);
  // The entry is added as it stands, which counts on the builder's first entry being 0.
  size_t at = 8 + 4 * w + last;
  // There are no bounds tests here, so this walk is for blocks fresh from content::RunLengthBlock,
  // not for bytes read from a file.
  for (size_t row = 0; row < h;) {
    row += block[at++];
    if (row >= h) break;
    const size_t run = block[at++];
    row += run;
    at += run;
  }
  return at;
}

}  // namespace

// The first pass builds a tree of the nested objects and notes picture lines and palettes; the
// second names the nodes and makes the entries. After a false result the members may be partly
// filled.
bool DumpPictures::Parse(const std::string& text, std::string& error) {
  lines_.clear();
  entries_.clear();
  const uint8_t* standard = VideoMedium::DefaultPalette();
  palette_.assign(standard, standard + 768);
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines_.push_back(line);

  std::vector<uint8_t> faded;  // the first fade's target with colours in it
  // Node 0 stands for the top of the text. Its empty class is no picture, and `open` being 0 means
  // that no object is open.
  std::vector<Node> nodes(1, Node{"", "", -1, {}});
  int open = 0;
  for (size_t number = 0; number < lines_.size(); ++number) {
    const std::string_view line = Trim(lines_[number]);
    auto fail = [&](const std::string& why) {
      error = "line " + std::to_string(number + 1) + ": " + why;
      return false;
    };
    if (line.empty() || line[0] == '#') continue;
    if (line == "}") {
      if (open == 0) return fail("a \"}\" closes nothing");
      open = nodes[size_t(open)].parent;
      continue;
    }
    std::string_view name, rest;
    SplitField(line, name, rest);
    if (line.back() == '{') {
      std::istringstream words{std::string(rest)};
      std::string kind, className;
      words >> kind >> className;
      if ((kind != "object" && kind != "member") || className.empty()) return fail("not an object or a member");
      // "store: member Sprite {" is held under "store"; "object Sprite @3 {" has no field name and
      // goes under "Sprite".
      nodes.push_back(Node{name.empty() ? className : std::string(name), className, open, {}});
      nodes[size_t(open)].children.push_back(int(nodes.size() - 1));
      open = int(nodes.size() - 1);
      continue;
    }
    // Taken only after the branch that adds nodes, because push_back can move them and leave a
    // reference dangling.
    Node& holder = nodes[size_t(open)];
    if (IsPicture(holder.className) && name == "size") holder.sizeLine = number;
    if (IsPicture(holder.className) && name == "block") holder.blockLine = number;
    if (open == 0 && name == "palette") {
      auto bytes = BlockOf(lines_[number]);
      if (!bytes || bytes->size() != 768) return fail("a stage palette holds 768 bytes");
      palette_ = *bytes;
    }
    // The first usable target in the text wins. A malformed or one-coloured one is passed over
    // without an error, unlike a bad stage palette.
    if (faded.empty() && holder.className == "PaletteFadeTo" && name == "target") {
      auto bytes = BlockOf(lines_[number]);
      if (bytes && bytes->size() == 768 && !OneColour(*bytes)) faded = *bytes;
    }
  }
  // A stage that fades in from black shows its pictures in the colours it fades to.
  if (OneColour(palette_) && !faded.empty()) palette_ = faded;
  if (open != 0) {
    error = "the text ends inside an object";
    return false;
  }

  // Names: the path of fields from the top, a repeated field name numbered.
  std::vector<std::string> names(nodes.size());
  // Nodes whose own names are settled but whose children still need theirs.
  std::vector<int> pending = {0};
  while (!pending.empty()) {
    const Node& node = nodes[size_t(pending.back())];
    const std::string prefix = names[size_t(pending.back())];
    pending.pop_back();
    std::map<std::string, int> total, seen;
    // Counted before naming, because a number is added only to repeated fields: two "child" fields
    // become "child1" and "child2", a single "picture" stays as it is.
    for (int child : node.children) ++total[nodes[size_t(child)].field];
    for (int child : node.children) {
      const std::string& field = nodes[size_t(child)].field;
      std::string part = field;
      if (total[field] > 1) part += std::to_string(++seen[field]);
      names[size_t(child)] = prefix.empty() ? part : prefix + "." + part;
      pending.push_back(child);
    }
  }
  for (size_t i = 0; i < nodes.size(); ++i) {
    const Node& node = nodes[i];
    if (!IsPicture(node.className)) continue;
    // A picture with nothing in it is written without its block.
    if (node.blockLine == SIZE_MAX) continue;
    if (node.sizeLine == SIZE_MAX) {
      error = "line " + std::to_string(node.blockLine + 1) + ": a picture's block without its size";
      return false;
    }
    entries_.push_back(Entry{names[i], node.className, node.sizeLine, node.blockLine});
  }
  return true;
}

bool DumpPictures::Pixels(const Entry& entry, indexed_png::Picture& picture, std::string& error) const {
  auto block = BlockOf(lines_[entry.blockLine]);
  if (!block || block->size() < 8) {
    error = entry.name + ": no picture block";
    return false;
  }
  // Values from 2^31 up turn negative in the cast and are refused by the test below.
  picture.width = int(Get32(*block, 0));
  picture.height = int(Get32(*block, 4));
  // Sizes beyond the game's own limit are broken, not big.
  if (picture.width < 0 || picture.width > 32767 || picture.height < 0 || picture.height > 32767) {
    error = entry.name + ": a picture " + std::to_string(Get32(*block, 0)) + " wide";
    return false;
  }
  // Pixels a sprite does not draw keep index 0, so two readings of the same block compare equal.
  picture.index.assign(size_t(picture.width) * size_t(picture.height), 0);
  const bool ok = entry.className == "Bitimage" ? BitimagePixels(*block, picture) : SpritePixels(*block, picture);
  if (!ok) error = entry.name + ": the " + entry.className + "'s block does not hold its pixels";
  return ok;
}

bool DumpPictures::Replace(const Entry& entry, const indexed_png::Picture& picture, std::string& error) {
  const size_t count = size_t(picture.width) * size_t(picture.height);
  content::Block block;
  if (entry.className == "Bitimage") {
    // Checked before the block is made, so this return has nothing to free.
    for (size_t i = 0; i < count; ++i) {
      if (!picture.opaque[i]) {
        error = "the game draws every pixel of this picture, and some are transparent";
        return false;
      }
    }
    block = content::BitimageBlock(picture.width, picture.height);
  } else {
    block = content::RunLengthBlock(picture.width, picture.height, picture.opaque);
  }
  // There is one slot per pixel, in the order of picture.index, pointing at that pixel's byte in
  // the block; null slots are skipped.
  for (size_t i = 0; i < count; ++i)
    if (block.slots[i] != nullptr) *block.slots[i] = picture.index[i];
  const uint32_t size = uint32_t(entry.className == "Bitimage" ? 8 + count : SpriteLength(block.bytes, picture));
  // Both lines belong to the same object, so the block line's indent serves for the size line too.
  const std::string indent = lines_[entry.blockLine].substr(0, lines_[entry.blockLine].find_first_not_of(' '));
  lines_[entry.sizeLine] = indent + "size: uint32 " + std::to_string(size);
  lines_[entry.blockLine] = indent + "block: bytes " + text_form::Hex(block.bytes, size);
  // The hex text holds its own copy by now, and the array from the builder has to be freed here.
  delete[] block.bytes;
  return true;
}

std::string DumpPictures::Text() const {
  std::string text;
  for (const std::string& line : lines_) text += line + '\n';
  return text;
}
