/*
 * Reads and writes the port's settings file. ParsePortSettings walks the text line by line, tracks
 * the current section and hands each pair to Apply, which changes the settings or returns a reason
 * that becomes a numbered problem. LoadPortSettings feeds it the file or the default text, while
 * SaveSoundSettings edits the text directly so that comments and unrelated lines survive.
 */
#include "platform/port_settings.h"

#include <SDL.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

namespace platform {

namespace {

// Carriage returns count as blanks because the files are opened in binary mode, where CRLF line
// ends keep theirs. Blank text gives an empty string.
std::string Trim(std::string_view text) {
  size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return "";
  size_t last = text.find_last_not_of(" \t\r");
  return std::string(text.substr(first, last - first + 1));
}

std::string Lower(std::string text) {
  // The unsigned char parameter matters: tolower is undefined for negative values, which plain
  // char can give for non-ASCII bytes.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return text;
}

// SDL's names of the controller buttons, and the two triggers.
int GamepadInput(const std::string& name) {
  // SDL treats the triggers as axes, not buttons, so its button lookup would not find them. Their
  // numbers, 100 and 101, lie beyond SDL's button values and can share one map with them.
  if (name == "lefttrigger") return kLeftTrigger;
  if (name == "righttrigger") return kRightTrigger;
  SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(name.c_str());
  return button == SDL_CONTROLLER_BUTTON_INVALID ? -1 : int(button);
}

// Returns whether the word was understood, not what it means; `value` is left alone on false, so a
// bad line keeps the earlier setting.
bool YesNo(const std::string& text, bool& value) {
  const std::string word = Lower(text);
  if (word == "yes" || word == "on" || word == "true" || word == "1") {
    value = true;
    return true;
  }
  if (word == "no" || word == "off" || word == "false" || word == "0") {
    value = false;
    return true;
  }
  return false;
}

// One "name = value" line of a section; empty when it was used.
std::string Apply(const std::string& section, const std::string& given, const std::string& value,
                  PortSettings& settings) {
  const std::string name = Lower(given);
  if (section == "keys" || section == "gamepad") {
    std::optional<ScanCode> game = ScanCodeByName(value);
    if (!game) return "\"" + value + "\" is not a key";
    if (section == "gamepad") {
      int input = GamepadInput(name);
      if (input < 0) return "\"" + given + "\" is not a gamepad button";
      settings.gamepad[input] = *game;
      return "";
    }
    std::optional<ScanCode> host = ScanCodeByName(name);
    if (!host) return "\"" + given + "\" is not a key";
    // Assignment replaces an earlier entry, so the last line for a host key wins.
    settings.keys[KeyIndex(*host)] = *game;
    return "";
  }
  if (section == "window" && name == "scaling") {
    const std::string mode = Lower(value);
    if (mode != "integer" && mode != "fit") return "scaling is integer or fit, not \"" + value + "\"";
    settings.scaling = mode == "fit" ? Scaling::kFit : Scaling::kInteger;
    return "";
  }
  if (section == "window" && name == "focus-pause") {
    return YesNo(value, settings.focusPause) ? "" : "focus-pause is yes or no, not \"" + value + "\"";
  }
  if (section == "sound" && name == "volume") {
    // The length limit keeps stoi within range, and the digit test rules out signs and blanks:
    // "100" passes, "101" fails the range check, "1000" and "-5" fail here.
    const bool digits =
        !value.empty() && value.size() <= 3 && value.find_first_not_of("0123456789") == std::string::npos;
    if (!digits || std::stoi(value) > 100) return "volume is 0 to 100, not \"" + value + "\"";
    settings.volume = std::stoi(value);
    return "";
  }
  if (section == "sound" && name == "mute") {
    return YesNo(value, settings.mute) ? "" : "mute is yes or no, not \"" + value + "\"";
  }
  return "unknown setting \"" + given + "\"" + (section.empty() ? "" : " in [" + section + "]");
}

std::string ReadAll(std::istream& in) { return std::string(std::istreambuf_iterator<char>(in), {}); }

}  // namespace

ScanCode PortSettings::Remapped(ScanCode host) const {
  // Looked up once, without following the result further, so two keys can be swapped: with "A = B"
  // and "B = A", A gives B and B gives A.
  auto it = keys.find(KeyIndex(host));
  return it == keys.end() ? host : it->second;
}

// Serves both as the file written on first run and as the text parsed in its place. The gamepad
// bindings exist only here, not in PortSettings, whereas the window and sound values repeat its
// initial values and must be kept in step with them.
std::string DefaultPortSettingsText() {
  return R"(# Jadeflip: settings of the Linux port. The game's own settings stay in
# Setup.ini (the setup program writes them). A line "name = value" each;
# text after '#' is a comment. Keys are named as in key scripts: A-Z, 0-9,
# Enter, Esc, Space, Tab, Backspace, Up, Down, Left, Right, LShift, RShift,
# LCtrl, RCtrl, LAlt, F1-F10, Kp0-Kp9, ..., or a set-1 code such as 0x2a.

[window]
# integer: whole multiples of the screen, sharp pixels; fit: fill the window,
# pixels still sharp. F11 or Alt+Enter switches fullscreen, F12 saves a
# screenshot into screenshots/.
scaling = integer
# Pause the game (as P does) when its window loses focus: yes or no.
focus-pause = yes

[sound]
# 0 to 100. F9 turns it down, F10 up, F8 mutes.
volume = 100
mute = no

[keys]
# Host key = game key. By default every key is itself; for example
# "Z = LShift" and "Slash = RShift" put the flippers on Z and /.

[gamepad]
# Gamepad input = game key. Inputs: a b x y back guide start leftstick
# rightstick leftshoulder rightshoulder dpup dpdown dpleft dpright
# lefttrigger righttrigger. LShift and RShift are the flippers, Enter the
# plunger (held: pulled), P the pause, Esc the quit question.
leftshoulder = LShift
lefttrigger = LShift
rightshoulder = RShift
righttrigger = RShift
a = Enter
start = P
back = Esc
y = Y
b = N
dpup = Up
dpdown = Down
dpleft = Left
dpright = Right
)";
}

PortSettings ParsePortSettings(const std::string& text, std::vector<std::string>& problems) {
  PortSettings settings;
  std::istringstream in(text);
  std::string line;
  std::string section;
  for (int number = 1; std::getline(in, line); ++number) {
    // Without a '#', find gives npos and substr keeps the whole line.
    const std::string content = Trim(line.substr(0, line.find('#')));
    if (content.empty()) continue;
    std::string problem;
    if (content.front() == '[') {
      const std::string name = Lower(Trim(content.substr(1, content.find(']') - 1)));
      if (content.back() != ']' || (name != "window" && name != "sound" && name != "keys" && name != "gamepad")) {
        problem = "unknown section " + content;
        // Marks a section whose settings are passed over, so that an unknown header gives one
        // problem instead of another for each "name = value" line below it.
        section = "?";
      } else {
        section = name;
      }
    } else if (size_t equals = content.find('='); equals == std::string::npos) {
      problem = "expected \"name = value\"";
    } else if (section != "?") {
      problem = Apply(section, Trim(content.substr(0, equals)), Trim(content.substr(equals + 1)), settings);
    }
    if (!problem.empty()) problems.push_back("line " + std::to_string(number) + ": " + problem + "; skipped");
  }
  return settings;
}

PortSettings LoadPortSettings(const std::string& path, std::vector<std::string>& problems) {
  std::ifstream in(path, std::ios::binary);
  std::string text;
  if (in) {
    text = ReadAll(in);
  } else {
    text = DefaultPortSettingsText();
    // The settings are parsed from the text in memory, so they do not depend on this write
    // succeeding.
    std::ofstream(path, std::ios::binary) << text;
  }
  std::vector<std::string> found;
  PortSettings settings = ParsePortSettings(text, found);
  for (const std::string& problem : found) problems.push_back(path + ", " + problem);
  return settings;
}

bool SaveSoundSettings(const std::string& path, int volume, bool mute) {
  std::ifstream in(path, std::ios::binary);
  std::string text = in ? ReadAll(in) : DefaultPortSettingsText();
  // Closed before the same path is reopened for truncation below; the whole text is already in
  // memory.
  in.close();
  const std::string values[] = {"volume = " + std::to_string(volume), std::string("mute = ") + (mute ? "yes" : "no")};
  bool written[2] = {false, false};
  std::istringstream lines(text);
  std::string out;
  std::string line;
  std::string section;
  size_t soundEnd = std::string::npos;  // after the sound section's last line: where a missing value goes
  while (std::getline(lines, line)) {
    const std::string content = Trim(line.substr(0, line.find('#')));
    if (!content.empty() && content.front() == '[') section = Lower(Trim(content.substr(1, content.find(']') - 1)));
    const std::string name = Lower(Trim(content.substr(0, content.find('='))));
    if (section == "sound" && content.find('=') != std::string::npos && (name == "volume" || name == "mute")) {
      const int which = name == "volume" ? 0 : 1;
      // The whole line is replaced, a trailing comment included. Repeated volume or mute lines are
      // all rewritten, since the parser lets the last one win.
      line = values[which];
      written[which] = true;
    }
    out += line + "\n";
    // Tests the raw line, not the content without its comment, so comment lines count as part of
    // the section and trailing blank lines do not. For "[sound]" and "volume = 80" followed by a
    // blank line this stays at 8 + 12 = 20, and a missing mute goes in before the blank.
    if (section == "sound" && !Trim(line).empty()) soundEnd = out.size();
  }
  std::string missing;
  for (int i = 0; i < 2; ++i)
    if (!written[i]) missing += values[i] + "\n";
  if (!missing.empty()) {
    // No sound section was seen, so one is added at the end with the missing values.
    if (soundEnd == std::string::npos) {
      out += "\n[sound]\n" + missing;
    } else {
      out.insert(soundEnd, missing);
    }
  }
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << out;
  // Flushing before the test lets an error in writing the buffered text show in the result.
  return bool(file.flush());
}

}  // namespace platform
