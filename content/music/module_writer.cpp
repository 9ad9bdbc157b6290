/*
 * Turns a parsed Tune and its rendered samples into the bytes of a module. Write numbers the
 * instruments the tune plays, gives each pair of pattern and transposition its own module pattern,
 * and fills in a fixed header. WritePattern then appends the cells of each module pattern, and the
 * sample data comes last. Notes become periods through PeriodFor, relative to the note each sample
 * was rendered at. The first problem is reported against the tune's source and ends the work.
 */
#include "music/module_writer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "music/source_text.h"

namespace music {

namespace {

constexpr int kMaxInstruments = 31;
constexpr int kMaxPatterns = 64;
// 65535 words of two bytes, the most a 16-bit length can state.
constexpr size_t kMaxSampleBytes = 131070;
constexpr int kLowestPeriod = 40;  // above this step the sample skips most of its bytes
constexpr int kHighestPeriod = 4095;
constexpr int kDefaultSpeed = 6;

void PutWord(std::string& out, size_t at, uint32_t value) {
  out[at] = static_cast<char>(value >> 8 & 0xFF);
  out[at + 1] = static_cast<char>(value & 0xFF);
}

void PutText(std::string& out, size_t at, const std::string& text, size_t width) {
  out.replace(at, std::min(text.size(), width), text.substr(0, width));
}

// Song-wide effects go to the first channel with nothing on that row.
bool PlaceEffect(std::array<std::array<TuneCell, kRows>, kChannels>& cells, int row, int effect, int parameter) {
  for (auto& channel : cells) {
    if (channel[row].effect == kNoEffect) {
      channel[row].effect = effect;
      channel[row].parameter = parameter;
      return true;
    }
  }
  return false;
}

class Writer {
 public:
  Writer(const Tune& tune, const std::vector<InstrumentEntry>& instruments,
         const std::vector<InstrumentSample>& samples, std::ostream& errors)
      : tune_(tune), instruments_(instruments), samples_(samples), report_(tune.file, errors) {}

  bool Write(std::string& out);

 private:
  bool WritePattern(const OrderEntry& entry, bool setsTempo, bool setsSpeed, std::string& out);
  int TempoAt(size_t position) const;

  const Tune& tune_;
  const std::vector<InstrumentEntry>& instruments_;
  const std::vector<InstrumentSample>& samples_;
  SourceErrors report_;
  std::vector<int> numbers_;  // module instrument number per list index, 0 when unused
};

bool Writer::Write(std::string& out) {
  const std::vector<int> used = InstrumentsUsed(tune_);
  if (used.size() > kMaxInstruments) return report_.Error(1, "a tune plays at most 31 instruments");
  numbers_.assign(instruments_.size(), 0);
  for (size_t i = 0; i < used.size(); ++i) numbers_[used[i]] = static_cast<int>(i + 1);

  // Each pattern at each transposition the order names is one module pattern.
  // The song starts and loops at the first position, which sets the pace;
  // after that a pattern sets the tempo only where it changes.
  std::vector<std::pair<int, int>> distinct;
  std::vector<uint8_t> orders;
  std::vector<bool> setsTempo, setsSpeed;
  for (size_t i = 0; i < tune_.order.size(); ++i) {
    const OrderEntry& entry = tune_.order[i];
    // An order of A, A+2, A gives the module patterns 0, 1, 0.
    const std::pair key{entry.pattern, entry.transpose};
    auto found = std::find(distinct.begin(), distinct.end(), key);
    if (found == distinct.end()) {
      if (distinct.size() == kMaxPatterns) return report_.Error(entry.line, "a tune holds at most 64 patterns");
      found = distinct.insert(distinct.end(), key);
      setsTempo.push_back(false);
      setsSpeed.push_back(false);
    }
    const size_t index = static_cast<size_t>(found - distinct.begin());
    orders.push_back(static_cast<uint8_t>(index));
    // A module pattern is shared by the positions that name it, so one position that needs the
    // tempo makes it set the tempo at the others too, where it changes nothing.
    setsTempo[index] = setsTempo[index] || i == 0 || TempoAt(i) != TempoAt(i - 1);
    setsSpeed[index] = setsSpeed[index] || i == 0;
  }

  out.assign(1084, '\0');
  PutText(out, 0, tune_.title, 20);
  for (size_t i = 0; i < used.size(); ++i) {
    const InstrumentSample& sample = samples_[used[i]];
    const InstrumentEntry& entry = instruments_[used[i]];
    if (sample.data.empty() || sample.data.size() % 2 || sample.data.size() > kMaxSampleBytes) {
      return report_.Error(1, "instrument \"" + entry.name + "\" has no usable sample");
    }
    const size_t at = 20 + i * 30;
    PutText(out, at, entry.name, 22);
    PutWord(out, at + 22, static_cast<uint32_t>(sample.data.size() / 2));
    out[at + 25] = static_cast<char>(entry.volume);
    PutWord(out, at + 26, sample.loopStart / 2);
    // A loop of one word marks a sample that plays once.
    PutWord(out, at + 28, sample.loopLength == 0 ? 1 : sample.loopLength / 2);
  }
  out[950] = static_cast<char>(orders.size());
  out[951] = 127;
  // There is room for 128 positions before the tag at 1080; ParseTune refuses a longer order.
  std::copy(orders.begin(), orders.end(), out.begin() + 952);
  out.replace(1080, 4, "M.K.");
  for (size_t i = 0; i < distinct.size(); ++i) {
    if (!WritePattern({distinct[i].first, distinct[i].second, 0}, setsTempo[i], setsSpeed[i], out)) return false;
  }
  // Sample data follows in the order of the headers, which is how a player finds it without stored
  // offsets.
  for (int index : used) out.append(samples_[index].data.begin(), samples_[index].data.end());
  return true;
}

int Writer::TempoAt(size_t position) const {
  const int tempo = tune_.patterns[tune_.order[position].pattern].tempo;
  return tempo ? tempo : tune_.tempo;
}

bool Writer::WritePattern(const OrderEntry& entry, bool setsTempo, bool setsSpeed, std::string& out) {
  const TunePattern& pattern = tune_.patterns[entry.pattern];
  // A copy, because the tempo, speed and break effects belong to this module pattern and not to
  // the tune's pattern, which may be written again at another transposition.
  auto cells = pattern.cells;
  // Tempo and speed share one effect number and are told apart by value, 32 and up for tempo, 1 to
  // 31 for speed, the ranges the parser accepts. Each takes a channel of its own on row 0.
  const bool paced = (!setsTempo || PlaceEffect(cells, 0, kSpeed, pattern.tempo ? pattern.tempo : tune_.tempo)) &&
                     (!setsSpeed || tune_.speed == kDefaultSpeed || PlaceEffect(cells, 0, kSpeed, tune_.speed));
  if (!paced) return report_.Error(pattern.line, "pattern \"" + pattern.name + "\" has no free effect for its tempo");
  // A pattern of 48 rows breaks on row 47; the module pattern still gets all 64 rows.
  if (pattern.rows < kRows && !PlaceEffect(cells, pattern.rows - 1, kPatternBreak, 0)) {
    return report_.Error(pattern.line, "pattern \"" + pattern.name + "\" has no free effect on its last row");
  }
  for (int row = 0; row < kRows; ++row) {
    for (int channel = 0; channel < kChannels; ++channel) {
      const TuneCell& cell = cells[channel][row];
      int period = 0;
      if (cell.note != 0) {
        const int sampleNote = samples_[cell.instrument].note;
        // A hit plays at its sample's own note and ignores the transposition.
        period = PeriodFor(cell.note == kSampledPitch ? sampleNote : cell.note + entry.transpose, sampleNote);
        if (period < kLowestPeriod || period > kHighestPeriod) {
          return report_.Error(cell.line, "the note is out of reach of \"" + instruments_[cell.instrument].name + "\"");
        }
      }
      // Number 0 leaves the channel's instrument and volume as they are.
      const int instrument = cell.note != 0 && !cell.keepVolume ? numbers_[cell.instrument] : 0;
      const int effect = cell.effect == kNoEffect ? 0 : cell.effect;
      const int parameter = cell.effect == kNoEffect ? 0 : cell.parameter;
      // Instrument 0x12, period 162 (0x0A2) and set volume 40 (0x28) become the bytes 10 A2 2C 28.
      out += static_cast<char>((instrument & 0xF0) | (period >> 8));
      out += static_cast<char>(period & 0xFF);
      out += static_cast<char>((instrument & 0x0F) << 4 | effect);
      out += static_cast<char>(parameter);
    }
  }
  return true;
}

}  // namespace

// An octave up halves the period: 162 at the sample's own note, 81 twelve semitones above it, 325
// twelve below.
int PeriodFor(int note, int sampleNote) {
  // 8363 × 428 / 22050: the period whose step through the sample is one byte
  // per output sample.
  constexpr double kUnityPeriod = 8363.0 * 428.0 / kSampleRate;
  return static_cast<int>(std::lround(kUnityPeriod * std::exp2((sampleNote - note) / 12.0)));
}

// A pattern the order leaves out does not count, and one it names twice adds nothing the second
// time. A hit's note is -1, so its instrument counts too.
std::vector<int> InstrumentsUsed(const Tune& tune) {
  std::vector<int> used;
  for (const OrderEntry& entry : tune.order) {
    for (const auto& channel : tune.patterns[entry.pattern].cells) {
      for (const TuneCell& cell : channel) {
        if (cell.note != 0 && std::find(used.begin(), used.end(), cell.instrument) == used.end()) {
          used.push_back(cell.instrument);
        }
      }
    }
  }
  return used;
}

bool WriteModule(const Tune& tune, const std::vector<InstrumentEntry>& instruments,
                 const std::vector<InstrumentSample>& samples, std::string& out, std::ostream& errors) {
  return Writer(tune, instruments, samples, errors).Write(out);
}

}  // namespace music
