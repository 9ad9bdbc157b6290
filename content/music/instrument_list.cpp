/*
 * Reads a list of instruments, one to a line, into InstrumentEntry records and finds them by name.
 * ParseInstrumentList hands each line to ParseEntry, which starts from the default settings and
 * replaces those the line names. The first error is reported with its line number and ends the
 * reading. An entry's position in the list is the index FindInstrument answers.
 */
#include "music/instrument_list.h"

#include "music/source_text.h"

namespace music {

namespace {

bool ParseEntry(const SourceLine& line, SourceErrors& report, InstrumentEntry& entry) {
  const auto& words = line.words;
  entry.name = words[0];
  entry.line = line.number;
  if (ParseNoteName(entry.name))
    return report.Error(line.number, "instrument \"" + entry.name + "\" looks like a note");
  bool hasSource = false;
  for (size_t i = 1; i < words.size(); ++i) {
    const std::string& key = words[i];
    if (key == "loop") {
      entry.loop = true;
      continue;
    }
    // Every setting but loop takes the following word as its value, so a key at the end of the
    // line has none.
    if (i + 1 == words.size()) return report.Error(line.number, "\"" + key + "\" needs a value");
    const std::string& value = words[++i];
    // Only note is read as a note name. If the value cannot be read, inRange is false for each
    // key, and a known key ends at the "bad" error rather than the "unknown setting" one.
    const std::optional<int> number = key == "note" ? ParseNoteName(value) : ParseInt(value);
    auto inRange = [&](int lo, int hi) { return number && *number >= lo && *number <= hi; };
    if (key == "program" && inRange(0, 127)) {
      entry.program = *number;
      hasSource = true;
    } else if (key == "drum" && inRange(27, 87)) {
      // The percussion key is kept in note, the same field that holds a melodic instrument's key.
      entry.drum = true;
      entry.note = *number;
      hasSource = true;
    } else if (key == "note" && inRange(24, 108)) {
      entry.note = *number;
    } else if (key == "volume" && inRange(0, 64)) {
      entry.volume = *number;
    } else if (key == "velocity" && inRange(1, 127)) {
      entry.velocity = *number;
    } else if (key == "hold" && inRange(50, 5000)) {
      entry.holdMs = *number;
    } else if (key == "program" || key == "drum" || key == "note" || key == "volume" || key == "velocity" ||
               key == "hold") {
      return report.Error(line.number, "bad " + key + " \"" + value + "\"");
    } else {
      return report.Error(line.number, "unknown setting \"" + key + "\"");
    }
  }
  // Checked after the last word, so loop and hold may come in either order; the default of 1000
  // passes.
  if (entry.loop && entry.holdMs < 800)
    return report.Error(line.number, "a looped instrument needs \"hold 800\" or more");
  if (!hasSource) return report.Error(line.number, "instrument \"" + entry.name + "\" needs a program or a drum key");
  return true;
}

}  // namespace

bool ParseInstrumentList(std::string_view text, const std::string& file, std::vector<InstrumentEntry>& out,
                         std::ostream& errors) {
  SourceErrors report(file, errors);
  for (const SourceLine& line : SplitLines(text)) {
    InstrumentEntry entry;
    if (!ParseEntry(line, report, entry)) return false;
    // Names already in out when the call began count as well. On an error, out keeps the entries
    // added so far.
    if (FindInstrument(out, entry.name)) return report.Error(line.number, "instrument \"" + entry.name + "\" twice");
    out.push_back(entry);
  }
  return true;
}

std::optional<int> FindInstrument(const std::vector<InstrumentEntry>& list, std::string_view name) {
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].name == name) return static_cast<int>(i);
  }
  return std::nullopt;
}

}  // namespace music
