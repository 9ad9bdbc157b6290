/*
 * Parses the command line and prints the help, both from one table of options. ParseOptions looks
 * up each argument, takes the next one as its value if the entry names one, and calls the entry's
 * apply function, which checks the value and stores it in Options. Errors come back as a message
 * and false, and the first one ends the parse.
 */
#include "platform/options.h"

#include <algorithm>

namespace platform {

namespace {

// Accepts plain decimal digits only, so signs and spaces fail. The cap of 18 digits keeps stoull
// from throwing. value may be written even when it exceeds the limit, which is why callers parse
// into a local and copy it only on success.
bool ParseCount(std::string_view text, uint64_t limit, uint64_t& value) {
  if (text.empty() || text.size() > 18 || text.find_first_not_of("0123456789") != std::string_view::npos) return false;
  value = std::stoull(std::string(text));
  return value <= limit;
}

bool FileName(std::string_view name, std::string_view text, std::string& out, std::string& error) {
  if (text.empty()) {
    error = std::string(name) + " needs a file name";
    return false;
  }
  out = text;
  return true;
}

bool Ticks(std::string_view text, Options& options, std::string& error) {
  uint64_t number = 0;
  if (!ParseCount(text, UINT32_MAX, number)) {
    error = "--ticks wants a tick count, not \"" + std::string(text) + "\"";
    return false;
  }
  options.ticks = number;
  return true;
}

bool Scale(std::string_view text, Options& options, std::string& error) {
  uint64_t number = 0;
  // The limit covers the upper end only, so zero needs its own test.
  if (!ParseCount(text, 16, number) || number == 0) {
    error = "--scale wants a number from 1 to 16, not \"" + std::string(text) + "\"";
    return false;
  }
  options.scale = int(number);
  return true;
}

bool SnapshotAt(std::string_view text, Options& options, std::string& error) {
  // Splits at the first colon, so the file name may contain more: "600:a:b.png" means tick 600 and
  // file "a:b.png". An empty tick is refused by ParseCount.
  size_t colon = text.find(':');
  uint64_t number = 0;
  if (colon == std::string_view::npos || colon + 1 == text.size() ||
      !ParseCount(text.substr(0, colon), UINT32_MAX, number)) {
    error = "--snapshot-at wants TICK:FILE, not \"" + std::string(text) + "\"";
    return false;
  }
  options.snapshotsAt.emplace_back(number, std::string(text.substr(colon + 1)));
  return true;
}

bool Language(std::string_view text, Options& options, std::string& error) {
  if (text != "zh" && text != "en") {
    error = "--lang wants zh or en, not \"" + std::string(text) + "\"";
    return false;
  }
  // Through a string: g++ 12 at -O3 mistakes assigning the view for an overlapping copy.
  options.language = std::string(text);
  return true;
}

}  // namespace

// Help lists the entries in this order. A null value name means the option takes no argument, and
// its apply function then gets an empty view. For(program) filters both parsing and help, so an
// option that a program does not offer is reported there as unknown.
const OptionEntry kOptionTable[] = {
    {"--headless", nullptr, "no window and no sound; time runs tick by tick, as fast as the machine allows", true, true,
     [](std::string_view, Options& o, std::string&) {
       o.headless = true;
       return true;
     }},
    {"--ticks", "N", "end after N timer ticks, with exit status 0", true, true, &Ticks},
    {"--keys", "FILE", "press and release keys as FILE says, a line \"TICK press|release KEY\" each", true, true,
     [](std::string_view v, Options& o, std::string& e) { return FileName("--keys", v, o.keysFile, e); }},
    {"--record", "FILE", "write every key the game gets to FILE, in the --keys format, with its tick", true, false,
     [](std::string_view v, Options& o, std::string& e) { return FileName("--record", v, o.recordFile, e); }},
    {"--snapshot", "FILE", "write the screen as it was at the end to FILE (PNG)", true, true,
     [](std::string_view v, Options& o, std::string& e) { return FileName("--snapshot", v, o.snapshot, e); }},
    {"--snapshot-at", "TICK:FILE", "write the screen to FILE (PNG) once TICK timer ticks have passed; repeatable", true,
     true, &SnapshotAt},
    {"--wav", "FILE", "write what the sound card played to FILE (WAV)", true, false,
     [](std::string_view v, Options& o, std::string& e) { return FileName("--wav", v, o.wav, e); }},
    {"--stage-log", "FILE", "append a line \"TICK FILE ANSWER\" to FILE as each stage ends", true, false,
     [](std::string_view v, Options& o, std::string& e) { return FileName("--stage-log", v, o.stageLog, e); }},
    {"--autoplay", nullptr, "let the built-in player play, game after game, with a player's keys", true, false,
     [](std::string_view, Options& o, std::string&) {
       o.autoplay = true;
       return true;
     }},
    {"--autoplay-log", "FILE", "the same, writing a line \"TICK FILE WHAT\" per stage and ball to FILE", true, false,
     [](std::string_view v, Options& o, std::string& e) {
       // Logging turns autoplay on by itself, so --autoplay need not be given as well.
       o.autoplay = true;
       return FileName("--autoplay-log", v, o.autoplayLog, e);
     }},
    {"--scale", "N", "open the window at N times the screen's size", true, true, &Scale},
    {"--fullscreen", nullptr, "start in fullscreen (F11 or Alt+Enter toggles it)", true, true,
     [](std::string_view, Options& o, std::string&) {
       o.fullscreen = true;
       return true;
     }},
    {"--lang", "zh|en", "labels in Chinese or English (default: from the locale)", false, true, &Language},
    {"--defaults", nullptr, "write the settings offered first (VGA, the Sound Blaster at 220h) and exit", false, true,
     [](std::string_view, Options& o, std::string&) {
       // Asking for the defaults also implies running without a window.
       o.defaults = o.headless = true;
       return true;
     }},
    {"--help", nullptr, "show this help and exit", true, true,
     [](std::string_view, Options& o, std::string&) {
       o.help = true;
       return true;
     }},
    {"--version", nullptr, "show the version and exit", true, true,
     [](std::string_view, Options& o, std::string&) {
       o.version = true;
       return true;
     }},
};
const size_t kOptionCount = std::size(kOptionTable);

// Starts after argv[0]. Options are applied as they are read, so a failure leaves the earlier ones
// set in options, and a repeated option overwrites its earlier value, except --snapshot-at, which
// adds to a list.
bool ParseOptions(Program program, int argc, const char* const* argv, Options& options, std::string& error) {
  options.program = program;
  for (int i = 1; i < argc; ++i) {
    std::string_view name = argv[i];
    // Names must match exactly, so "--ticks=5" is unknown; the value has to be a separate
    // argument.
    const OptionEntry* entry = std::find_if(kOptionTable, kOptionTable + kOptionCount,
                                            [&](const OptionEntry& s) { return s.For(program) && name == s.name; });
    if (entry == kOptionTable + kOptionCount) {
      error = "unknown option \"" + std::string(name) + "\"";
      return false;
    }
    std::string_view value;
    if (entry->value != nullptr) {
      if (i + 1 >= argc) {
        error = std::string(name) + " needs a value";
        return false;
      }
      // Takes the next argument whatever it looks like: after "--wav", the word "--scale" becomes
      // the file name. Advancing i keeps the loop from reading the value as an option.
      value = argv[++i];
    }
    if (!entry->apply(value, options, error)) return false;
  }
  // Puts the snapshots in tick order however they were given. The stable sort keeps those for the
  // same tick in command-line order.
  std::stable_sort(options.snapshotsAt.begin(), options.snapshotsAt.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  return true;
}

std::string Help(Program program, const char* name) {
  std::string text = std::string("usage: ") + name + " [options]\n";
  const std::string base = program == Program::kGame ? "320 x 240" : "640 x 480";
  for (size_t i = 0; i < kOptionCount; ++i) {
    const OptionEntry& entry = kOptionTable[i];
    if (!entry.For(program)) continue;
    std::string left = std::string("  ") + entry.name + (entry.value != nullptr ? std::string(" ") + entry.value : "");
    // Pads the left column to 26 characters, or to two spaces past a longer entry. "  --ticks N"
    // has 11 characters and is filled to 26, while "  --snapshot-at TICK:FILE" has 25 and grows to
    // 27.
    left.resize(std::max<size_t>(left.size() + 2, 26), ' ');
    std::string help = entry.help;
    // The base size differs between programs that share this entry, so it is added here and not in
    // the table.
    if (std::string_view(entry.name) == "--scale") help += " (" + base + ")";
    text += left + help + "\n";
  }
  return text;
}

}  // namespace platform
