/*
 * Parses a tune's source text into a Tune. Unindented lines are statements: they set the song's
 * values, open a phrase or pattern, or extend the order; indented lines add words to the open
 * block. When a pattern's block ends, the words of its channels are expanded, with groups repeated
 * and phrases inserted, and each note, hit, rest or hold is read into an Event whose rows are then
 * written as cells. The first error is reported with its line and ends the parse, so the Tune is
 * complete only when the answer is true.
 */
#include "music/tune_parser.h"

#include <cctype>
#include <cstdlib>
#include <map>
#include <optional>

#include "music/source_text.h"

namespace music {

namespace {

constexpr const char* kChannelNames[kChannels] = {"drums", "bass", "harm", "lead"};
// A phrase may name itself, since names are looked up only when a pattern is written; this limit
// ends such a chain with an error.
constexpr int kMaxDepth = 8;  // phrases inside phrases

// The lower end is 32 because the module's speed effect reads 1 to 31 as ticks a row.
bool IsTempo(int tempo) { return tempo >= 32 && tempo <= 255; }

struct Word {
  std::string text;
  // Kept with each word, so an error inside a phrase names the phrase's line, not the pattern's.
  int line = 0;
};
using Words = std::vector<Word>;

// A note, hit, rest or hold and what it does over its rows.
struct Event {
  enum Kind { kNote, kRest, kHold } kind = kNote;
  int note = 0;
  int instrument = -1;
  int chord = -1;  // arpeggio parameter
  int length = 0;
  // -1 means not given, because 0 is a volume of its own; slide, glide and bend can use 0 for
  // that, as ParseEffect refuses it there.
  int volume = -1;
  int slide = 0;  // volume per tick, negative fades
  int vibrato = -1;
  int glide = 0;
  int bend = 0;  // period slide per tick, positive rises
  int offset = -1;
  int line = 0;
};

// Neither "+" nor "-" can be in a name, so SplitTransposed can cut at the first sign.
bool IsName(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '\'') return false;
  }
  return true;
}

// "NAME", "NAME+N" or "NAME-N".
bool SplitTransposed(std::string_view text, std::string& name, int& transpose) {
  // "A-12" gives "A" and -12. The amount is read without its sign, and a second sign after it is
  // refused.
  const size_t sign = text.find_first_of("+-", 1);
  name = std::string(text.substr(0, sign));
  transpose = 0;
  if (sign != std::string_view::npos) {
    std::string_view amount = text.substr(sign + 1);
    const std::optional<int> value = ParseInt(amount);
    if (!value || *value < 0 || *value > 48) return false;
    transpose = text[sign] == '-' ? -*value : *value;
  }
  return IsName(name);
}

// Splits "[a b]x4" into "[", "a", "b", "]x4".
Words Tokenize(const std::vector<std::string>& texts, size_t from, int line) {
  Words words;
  for (size_t i = from; i < texts.size(); ++i) {
    std::string_view text = texts[i];
    while (!text.empty() && text.front() == '[') {
      words.push_back({"[", line});
      text.remove_prefix(1);
    }
    const size_t close = text.find(']');
    // Empty pieces are left out, so WriteWords and WriteWord can look at a word's first character
    // without a check.
    if (!text.substr(0, close).empty()) words.push_back({std::string(text.substr(0, close)), line});
    if (close != std::string_view::npos) words.push_back({std::string(text.substr(close)), line});
  }
  return words;
}

// Reads one tune. Header and Body only collect words; nothing is laid into cells until EndBlock
// expands a pattern's channels one after another. channel_, row_, instrument_ and volume_ describe
// the channel being written at that time.
class Parser {
 public:
  Parser(const std::string& file, const std::vector<InstrumentEntry>& instruments, Tune& tune, std::ostream& errors)
      : report_(file, errors), instruments_(instruments), tune_(tune) {}

  bool Run(std::string_view text);

 private:
  enum class Block { kNone, kPhrase, kPattern };

  bool Header(const SourceLine& line);
  bool Body(const SourceLine& line);
  bool EndBlock();
  bool Order(const SourceLine& line);
  bool PatternHeader(const SourceLine& line);

  // Writing one channel of the open pattern.
  bool WriteWords(const Words& words, int transpose, int depth);
  // length is passed by reference: a word without ":N" takes the length of the one before it.
  bool WriteWord(const Word& word, int& length, int transpose, int depth);
  bool ParseEvent(const Word& word, int& length, int transpose, Event& event);
  bool ParseEffect(std::string_view text, int line, Event& event);
  bool Place(const Event& event);

  SourceErrors report_;
  const std::vector<InstrumentEntry>& instruments_;
  Tune& tune_;
  std::map<std::string, Words> phrases_;
  // Holds finished patterns only, so an order line has to come after the patterns it names.
  std::map<std::string, int> patternIndex_;
  Block block_ = Block::kNone;
  std::string phrase_;
  TunePattern pattern_;
  // A channel's words may be spread over several lines; they gather here until the block ends.
  Words channelWords_[kChannels];
  int channel_ = 0;
  int row_ = 0;
  int instrument_ = -1;
  int volume_ = -1;  // the channel's note volume, -1 for the instrument's own
};

bool Parser::Run(std::string_view text) {
  tune_ = Tune();
  tune_.file = report_.File();
  for (const SourceLine& line : SplitLines(text)) {
    if (!(line.indented ? Body(line) : Header(line))) return false;
  }
  // No header follows the last pattern, so it is finished here.
  if (!EndBlock()) return false;
  if (tune_.order.empty()) return report_.Error(1, "the tune has no order line");
  if (tune_.order.size() > 128) return report_.Error(tune_.order.back().line, "an order holds at most 128 patterns");
  return true;
}

bool Parser::Header(const SourceLine& line) {
  // The open pattern is written before the new statement is read, so it can use only phrases that
  // stand above it.
  if (!EndBlock()) return false;
  const std::vector<std::string>& w = line.words;
  const std::string& key = w[0];
  const int n = line.number;
  if (key == "song") {
    if (w.size() != 2 || w[1].size() > 20) return report_.Error(n, "song takes one name of at most 20 characters");
    tune_.title = w[1];
  } else if (key == "tempo") {
    // 0 is outside the range, so a missing or malformed number ends in the same error.
    const int value = w.size() == 2 ? ParseInt(w[1]).value_or(0) : 0;
    if (!IsTempo(value)) return report_.Error(n, "tempo takes 32 to 255");
    tune_.tempo = value;
  } else if (key == "speed") {
    const int value = w.size() == 2 ? ParseInt(w[1]).value_or(0) : 0;
    if (value < 1 || value > 31) return report_.Error(n, "speed takes 1 to 31 ticks a row");
    tune_.speed = value;
  } else if (key == "phrase") {
    if (w.size() != 2 || !IsName(w[1])) return report_.Error(n, "phrase takes one name");
    if (phrases_.count(w[1])) return report_.Error(n, "phrase \"" + w[1] + "\" twice");
    phrase_ = w[1];
    // Creates the entry at once, so a phrase without words is still known.
    phrases_[phrase_];
    block_ = Block::kPhrase;
  } else if (key == "pattern") {
    return PatternHeader(line);
  } else if (key == "order") {
    return Order(line);
  } else {
    return report_.Error(n, "unknown statement \"" + key + "\"");
  }
  return true;
}

bool Parser::PatternHeader(const SourceLine& line) {
  const std::vector<std::string>& w = line.words;
  if (w.size() < 2 || !IsName(w[1])) return report_.Error(line.number, "pattern takes a name");
  if (patternIndex_.count(w[1])) return report_.Error(line.number, "pattern \"" + w[1] + "\" twice");
  pattern_ = TunePattern();
  pattern_.name = w[1];
  pattern_.line = line.number;
  for (size_t i = 2; i < w.size(); i += 2) {
    const int value = i + 1 < w.size() ? ParseInt(w[i + 1]).value_or(0) : 0;
    if (w[i] == "rows" && value >= 1 && value <= kRows) {
      pattern_.rows = value;
    } else if (w[i] == "tempo" && IsTempo(value)) {
      pattern_.tempo = value;
    } else {
      return report_.Error(line.number, "a pattern takes \"rows 1..64\" and \"tempo 32..255\"");
    }
  }
  for (Words& words : channelWords_) words.clear();
  block_ = Block::kPattern;
  return true;
}

bool Parser::Body(const SourceLine& line) {
  if (block_ == Block::kPhrase) {
    Words words = Tokenize(line.words, 0, line.number);
    Words& phrase = phrases_[phrase_];
    phrase.insert(phrase.end(), words.begin(), words.end());
    return true;
  }
  if (block_ == Block::kPattern) {
    for (int c = 0; c < kChannels; ++c) {
      if (line.words[0] == kChannelNames[c]) {
        Words words = Tokenize(line.words, 1, line.number);
        channelWords_[c].insert(channelWords_[c].end(), words.begin(), words.end());
        return true;
      }
    }
    return report_.Error(line.number, "a pattern line starts with drums, bass, harm or lead");
  }
  return report_.Error(line.number, "an indented line belongs to a phrase or a pattern");
}

bool Parser::EndBlock() {
  const Block block = block_;
  // Cleared first, so a later call finds nothing left to write.
  block_ = Block::kNone;
  if (block != Block::kPattern) return true;
  for (channel_ = 0; channel_ < kChannels; ++channel_) {
    const Words& words = channelWords_[channel_];
    if (words.empty()) continue;
    row_ = 0;
    instrument_ = -1;
    volume_ = -1;
    if (!WriteWords(words, 0, 0)) return false;
    // Place refuses to run past the end, so here a channel can only be too short.
    if (row_ != pattern_.rows) {
      return report_.Error(words.back().line, std::string(kChannelNames[channel_]) + " fills " + std::to_string(row_) +
                                                  " of the " + std::to_string(pattern_.rows) + " rows of pattern \"" +
                                                  pattern_.name + "\"");
    }
  }
  patternIndex_[pattern_.name] = static_cast<int>(tune_.patterns.size());
  tune_.patterns.push_back(pattern_);
  return true;
}

bool Parser::Order(const SourceLine& line) {
  for (size_t i = 1; i < line.words.size(); ++i) {
    std::string name;
    OrderEntry entry;
    entry.line = line.number;
    if (!SplitTransposed(line.words[i], name, entry.transpose)) {
      return report_.Error(line.number, "bad order entry \"" + line.words[i] + "\"");
    }
    const auto found = patternIndex_.find(name);
    if (found == patternIndex_.end()) return report_.Error(line.number, "no pattern \"" + name + "\"");
    entry.pattern = found->second;
    tune_.order.push_back(entry);
  }
  return true;
}

// Writes words into the current channel. Each call starts with its own length of 4, so a phrase
// neither inherits its caller's length nor changes it; the row, instrument and volume it leaves
// behind do carry on.
bool Parser::WriteWords(const Words& words, int transpose, int depth) {
  int length = 4;  // a beat, until a word says otherwise
  for (size_t i = 0; i < words.size(); ++i) {
    const Word& word = words[i];
    if (word.text.front() == ']') return report_.Error(word.line, "\"]\" without \"[\"");
    if (word.text != "[") {
      if (!WriteWord(word, length, transpose, depth)) return false;
      continue;
    }
    // The group runs to the matching bracket and plays as often as it says.
    size_t close = i + 1;
    // Counts brackets to find the matching one, so a nested group is reported as such below and
    // not as a bad ending.
    for (int open = 1; close < words.size(); ++close) {
      if (words[close].text == "[") ++open;
      if (words[close].text.front() == ']' && --open == 0) break;
    }
    if (close == words.size()) return report_.Error(word.line, "\"[\" without \"]\"");
    const std::string& end = words[close].text;
    // "]x4" gives 4; a bare "]" has no count and is refused.
    const std::optional<int> times = end.size() > 2 && end[1] == 'x' ? ParseInt(end.substr(2)) : std::nullopt;
    if (!times || *times < 1 || *times > 64) return report_.Error(words[close].line, "a group ends with \"]xN\"");
    const Words group(words.begin() + static_cast<long>(i) + 1, words.begin() + static_cast<long>(close));
    // length carries from one pass to the next: at the start of a channel "[c4 d4:2]x2" writes
    // notes of 4, 2, 2 and 2 rows, 10 in all.
    for (int t = 0; t < *times; ++t) {
      for (const Word& inner : group) {
        if (inner.text == "[" || inner.text.front() == ']') return report_.Error(inner.line, "groups do not nest");
        if (!WriteWord(inner, length, transpose, depth)) return false;
      }
    }
    i = close;
  }
  return true;
}

bool Parser::WriteWord(const Word& word, int& length, int transpose, int depth) {
  const std::string& text = word.text;
  if (text.front() == '@') {
    // "@name" or "@name,vNN": the channel's instrument, and the volume its notes start at.
    const size_t comma = text.find(',');
    const std::string name = text.substr(1, comma == std::string::npos ? std::string::npos : comma - 1);
    const std::optional<int> found = FindInstrument(instruments_, name);
    if (!found) return report_.Error(word.line, "no instrument \"" + name + "\"");
    instrument_ = *found;
    // A new instrument drops the volume given with the one before it, even when it brings none of
    // its own.
    volume_ = -1;
    if (comma != std::string::npos) {
      const std::optional<int> volume = text[comma + 1] == 'v' ? ParseInt(text.substr(comma + 2)) : std::nullopt;
      if (!volume || *volume < 0 || *volume > 64) return report_.Error(word.line, "bad volume in \"" + text + "\"");
      volume_ = *volume;
    }
    return true;
  }
  if (text.front() == '*') {
    std::string name;
    int shift = 0;
    if (!SplitTransposed(text.substr(1), name, shift)) return report_.Error(word.line, "bad phrase \"" + text + "\"");
    const auto found = phrases_.find(name);
    if (found == phrases_.end()) return report_.Error(word.line, "no phrase \"" + name + "\"");
    if (depth == kMaxDepth) return report_.Error(word.line, "phrases nest too deep");
    // Transpositions add up: a phrase called with +5 from a phrase called with +7 sounds 12
    // semitones higher.
    return WriteWords(found->second, transpose + shift, depth + 1);
  }
  Event event;
  return ParseEvent(word, length, transpose, event) && Place(event);
}

// Takes a word such as "c4:8,v40,v-2" apart: pitch "c4", length 8, then volume 40 and slide -2.
// The checks at the end refuse combinations that Place could not lay out, because a cell has room
// for one effect.
bool Parser::ParseEvent(const Word& word, int& length, int transpose, Event& event) {
  event.line = word.line;
  std::string_view text = word.text;
  const size_t comma = text.find(',');
  std::string_view head = text.substr(0, comma);
  const size_t colon = head.find(':');
  if (colon != std::string_view::npos) {
    const std::optional<int> rows = ParseInt(head.substr(colon + 1));
    if (!rows || *rows < 1 || *rows > kRows) return report_.Error(word.line, "bad length in \"" + word.text + "\"");
    length = *rows;
    head = head.substr(0, colon);
  }
  event.length = length;
  std::string_view pitch = head.substr(0, head.find('+', 1));
  if (head == ".") {
    event.kind = Event::kRest;
  } else if (head == "-") {
    event.kind = Event::kHold;
  } else if (const std::optional<int> note = ParseNoteName(pitch)) {
    if (instrument_ < 0) return report_.Error(word.line, "a note before any \"@instrument\"");
    event.note = *note + transpose;
    event.instrument = instrument_;
    // Checked with the phrases' transposition included. The order's comes later, and WritePattern
    // checks the resulting period.
    if (event.note < 12 || event.note > 120) return report_.Error(word.line, "note out of range: " + word.text);
    if (pitch.size() < head.size()) {
      // "+x" or "+x+y": the chord's intervals above the note.
      std::string_view rest = head.substr(pitch.size() + 1);
      const size_t plus = rest.find('+');
      const std::optional<int> x = ParseInt(rest.substr(0, plus));
      const std::optional<int> y = plus == std::string_view::npos ? 0 : ParseInt(rest.substr(plus + 1));
      if (!x || !y || *x < 1 || *x > 15 || *y < 0 || *y > 15) {
        return report_.Error(word.line, "a chord's intervals are 1 to 15 semitones: " + word.text);
      }
      // "c4+4+7" packs 4 and 7 into 0x47; with one interval the low digit is 0.
      event.chord = *x << 4 | *y;
    }
  } else if (const std::optional<int> hit = FindInstrument(instruments_, head)) {
    // A name that also reads as a note was taken as a note above. A hit leaves instrument_ as it
    // is and ignores transpose.
    event.note = kSampledPitch;
    event.instrument = *hit;
  } else {
    return report_.Error(word.line, std::string("\"").append(head).append("\" is no note, rest, hold or instrument"));
  }
  for (std::string_view effects = comma == std::string_view::npos ? "" : text.substr(comma + 1); !effects.empty();) {
    const size_t next = effects.find(',');
    if (!ParseEffect(effects.substr(0, next), word.line, event)) return false;
    effects = next == std::string_view::npos ? "" : effects.substr(next + 1);
  }
  // The channel's volume needs the first row's effect, so it goes only to pitched notes that leave
  // it free. Given to a chord, glide, bend or offset, it would make the checks below refuse the
  // word.
  if (event.kind == Event::kNote && event.note != kSampledPitch && event.volume < 0 && event.chord < 0 &&
      !event.glide && !event.bend && event.offset < 0) {
    event.volume = volume_;
  }
  const bool shaped =
      event.volume >= 0 || event.slide || event.vibrato >= 0 || event.glide || event.bend || event.offset >= 0;
  if (event.kind == Event::kRest && shaped) return report_.Error(word.line, "a rest takes no effect");
  if (event.chord >= 0 && shaped) return report_.Error(word.line, "a chord takes no other effect");
  if (event.glide &&
      (event.kind != Event::kNote || event.volume >= 0 || event.vibrato >= 0 || event.bend || event.offset >= 0)) {
    return report_.Error(word.line, "a glide goes to a note and takes only a volume slide");
  }
  if (event.bend && (event.volume >= 0 || event.slide || event.vibrato >= 0 || event.offset >= 0)) {
    return report_.Error(word.line, "a pitch slide takes no other effect");
  }
  if (event.offset >= 0 && (event.volume >= 0 || event.kind != Event::kNote)) {
    return report_.Error(word.line, "a sample offset goes to a note without a volume");
  }
  return true;
}

bool Parser::ParseEffect(std::string_view text, int line, Event& event) {
  const std::string shown(text);
  if (text.size() < 2) return report_.Error(line, "bad effect \"" + shown + "\"");
  const char kind = text[0];
  std::string_view value = text.substr(1);
  const bool signedValue = value[0] == '+' || value[0] == '-';
  // ParseInt reads "-" itself but refuses "+", so a "+" is cut off first.
  const std::optional<int> number = ParseInt(signedValue && value[0] == '+' ? value.substr(1) : value);
  auto hex = [](char c) {
    if (c >= '0' && c <= '9') return c - '0';
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
  };
  if (kind == 'v' && signedValue && number && *number != 0 && std::abs(*number) <= 15) {
    event.slide = *number;
  } else if (kind == 'v' && !signedValue && number && *number <= 64) {
    // No lower test is needed: without a sign the number cannot be negative.
    event.volume = *number;
  } else if (kind == '~' && value.size() == 2 && hex(value[0]) > 0 && hex(value[1]) > 0) {
    // "~46" becomes 0x46. The digits are lower-case hexadecimal, and neither may be 0.
    event.vibrato = hex(value[0]) << 4 | hex(value[1]);
  } else if (kind == '>' && !signedValue && number && *number >= 1 && *number <= 255) {
    event.glide = *number;
  } else if (kind == '^' && signedValue && number && *number != 0 && std::abs(*number) <= 255) {
    event.bend = *number;
  } else if (kind == 'o' && !signedValue && number && *number >= 0 && *number <= 255) {
    event.offset = *number;
  } else {
    return report_.Error(line, "bad effect \"" + shown + "\"");
  }
  return true;
}

bool Parser::Place(const Event& event) {
  // Tested before any cell is touched, which keeps row_ + r inside the pattern below.
  if (row_ + event.length > pattern_.rows) {
    return report_.Error(event.line, std::string(kChannelNames[channel_]) + " runs past the " +
                                         std::to_string(pattern_.rows) + " rows of pattern \"" + pattern_.name + "\"");
  }
  auto cell = [&](int r) -> TuneCell& {
    TuneCell& c = pattern_.cells[channel_][row_ + r];
    c.line = event.line;
    return c;
  };
  auto set = [&](int r, int effect, int parameter) {
    cell(r).effect = effect;
    cell(r).parameter = parameter;
  };
  const int len = event.length;
  // A rise goes in the high digit and a fall in the low one: +3 is 0x30, -3 is 0x03. ParseEffect's
  // limit of 15 keeps either to one digit.
  const int slide = event.slide > 0 ? event.slide << 4 : -event.slide;
  // A rest is volume 0 on its first row. A hold writes no note, so the one before it goes on, with
  // whatever effects the hold adds.
  if (event.kind == Event::kRest) set(0, kSetVolume, 0);
  if (event.kind == Event::kNote) {
    cell(0).note = event.note;
    cell(0).instrument = event.instrument;
    cell(0).keepVolume = event.glide != 0;  // legato
  }
  if (event.chord >= 0) {
    // The arpeggio ends each row on its last interval; a chord with one
    // restarts its note every row so the next row starts from the root.
    for (int r = 0; r < len; ++r) {
      set(r, kArpeggio, event.chord);
      if (r > 0 && (event.chord & 0x0F) != 0) {
        cell(r).note = event.note;
        cell(r).instrument = event.instrument;
        // Restarting without an instrument number keeps the volume the channel has.
        cell(r).keepVolume = true;
      }
    }
  } else if (event.glide) {
    set(0, kTonePortamento, event.glide);
    // The later rows go on with the same glide while the volume slides; without a slide the
    // parameter is 0.
    for (int r = 1; r < len; ++r) set(r, kPortamentoVolume, slide);
  } else if (event.bend) {
    for (int r = 0; r < len; ++r) set(r, event.bend > 0 ? kPitchUp : kPitchDown, std::abs(event.bend));
  } else {
    // The first row free for a slide or vibrato. "c4:4,v40,v-2" sets volume 40 on row 0 and slides
    // by 0x02 on rows 1 to 3.
    int first = 0;
    if (event.offset >= 0) {
      set(first++, kSampleOffset, event.offset);
    } else if (event.volume >= 0) {
      set(first++, kSetVolume, event.volume);
    }
    if (event.vibrato >= 0 && first < len) {
      // A vibrato row recentres on the current pitch; the rows after it go on
      // with the same centre and phase.
      set(first, kVibrato, event.vibrato);
      for (int r = first + 1; r < len; ++r) set(r, kVibratoVolume, slide);
    } else if (event.slide) {
      for (int r = first; r < len; ++r) set(r, kVolumeSlide, slide);
    }
  }
  row_ += len;
  return true;
}

}  // namespace

// Each call makes a new Parser, and Run resets out, so nothing carries over from another tune.
bool ParseTune(std::string_view text, const std::string& file, const std::vector<InstrumentEntry>& instruments,
               Tune& out, std::ostream& errors) {
  return Parser(file, instruments, out, errors).Run(text);
}

}  // namespace music
