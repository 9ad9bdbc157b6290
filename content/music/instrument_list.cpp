#include "music/instrument_list.h"

#include "music/source_text.h"

namespace music {

namespace {

bool ParseSpec(const SourceLine& line, SourceErrors& report, InstrumentSpec& spec) {
  const auto& words = line.words;
  spec.name = words[0];
  spec.line = line.number;
  if (ParseNoteName(spec.name)) return report.Error(line.number, "instrument \"" + spec.name + "\" looks like a note");
  bool hasSource = false;
  for (size_t i = 1; i < words.size(); ++i) {
    const std::string& key = words[i];
    if (key == "loop") {
      spec.loop = true;
      continue;
    }
    if (i + 1 == words.size()) return report.Error(line.number, "\"" + key + "\" needs a value");
    const std::string& value = words[++i];
    const std::optional<int> number = key == "note" ? ParseNoteName(value) : ParseInt(value);
    auto inRange = [&](int lo, int hi) { return number && *number >= lo && *number <= hi; };
    if (key == "program" && inRange(0, 127)) {
      spec.program = *number;
      hasSource = true;
    } else if (key == "drum" && inRange(27, 87)) {
      spec.drum = true;
      spec.note = *number;
      hasSource = true;
    } else if (key == "note" && inRange(24, 108)) {
      spec.note = *number;
    } else if (key == "volume" && inRange(0, 64)) {
      spec.volume = *number;
    } else if (key == "velocity" && inRange(1, 127)) {
      spec.velocity = *number;
    } else if (key == "hold" && inRange(50, 5000)) {
      spec.holdMs = *number;
    } else if (key == "program" || key == "drum" || key == "note" || key == "volume" || key == "velocity" ||
               key == "hold") {
      return report.Error(line.number, "bad " + key + " \"" + value + "\"");
    } else {
      return report.Error(line.number, "unknown setting \"" + key + "\"");
    }
  }
  if (spec.loop && spec.holdMs < 800)
    return report.Error(line.number, "a looped instrument needs \"hold 800\" or more");
  if (!hasSource) return report.Error(line.number, "instrument \"" + spec.name + "\" needs a program or a drum key");
  return true;
}

}  // namespace

bool ParseInstrumentList(std::string_view text, const std::string& file, std::vector<InstrumentSpec>& out,
                         std::ostream& errors) {
  SourceErrors report(file, errors);
  for (const SourceLine& line : SplitLines(text)) {
    InstrumentSpec spec;
    if (!ParseSpec(line, report, spec)) return false;
    if (FindInstrument(out, spec.name)) return report.Error(line.number, "instrument \"" + spec.name + "\" twice");
    out.push_back(spec);
  }
  return true;
}

std::optional<int> FindInstrument(const std::vector<InstrumentSpec>& list, std::string_view name) {
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].name == name) return static_cast<int>(i);
  }
  return std::nullopt;
}

}  // namespace music
