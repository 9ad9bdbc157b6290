#include "platform/options.h"

#include <algorithm>
#include <string_view>

namespace platform {

const char* const kUsage =
    "options: [--headless] [--ticks N] [--keys FILE] [--snapshot FILE]\n"
    "         [--snapshot-at TICK:FILE]... [--wav FILE] [--scale N] [--fullscreen]\n"
    "         [--autoplay] [--autoplay-log FILE]\n";

namespace {

bool ParseCount(std::string_view text, uint64_t limit, uint64_t& value) {
  if (text.empty() || text.size() > 18 || text.find_first_not_of("0123456789") != std::string_view::npos) return false;
  value = std::stoull(std::string(text));
  return value <= limit;
}

}  // namespace

bool ParseOptions(int argc, const char* const* argv, Options& options, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    std::string_view option = argv[i];
    auto value = [&](std::string_view& out) {
      if (i + 1 >= argc) {
        error = std::string(option) + " needs a value";
        return false;
      }
      out = argv[++i];
      return true;
    };
    std::string_view text;
    uint64_t number = 0;
    if (option == "--headless") {
      options.headless = true;
    } else if (option == "--fullscreen") {
      options.fullscreen = true;
    } else if (option == "--autoplay") {
      options.autoplay = true;
    } else if (option == "--ticks") {
      if (!value(text)) return false;
      if (!ParseCount(text, UINT32_MAX, number)) {
        error = "--ticks wants a tick count, not \"" + std::string(text) + "\"";
        return false;
      }
      options.ticks = number;
    } else if (option == "--scale") {
      if (!value(text)) return false;
      if (!ParseCount(text, 16, number) || number == 0) {
        error = "--scale wants a number from 1 to 16, not \"" + std::string(text) + "\"";
        return false;
      }
      options.scale = int(number);
    } else if (option == "--keys" || option == "--snapshot" || option == "--wav" || option == "--autoplay-log") {
      if (!value(text)) return false;
      if (text.empty()) {
        error = std::string(option) + " needs a file name";
        return false;
      }
      if (option == "--autoplay-log") {
        options.autoplay = true;
        options.autoplayLog = text;
      } else {
        (option == "--keys" ? options.keysFile : option == "--snapshot" ? options.snapshot : options.wav) = text;
      }
    } else if (option == "--snapshot-at") {
      if (!value(text)) return false;
      size_t colon = text.find(':');
      if (colon == std::string_view::npos || colon + 1 == text.size() ||
          !ParseCount(text.substr(0, colon), UINT32_MAX, number)) {
        error = "--snapshot-at wants TICK:FILE, not \"" + std::string(text) + "\"";
        return false;
      }
      options.snapshotsAt.emplace_back(number, std::string(text.substr(colon + 1)));
    } else {
      error = "unknown option \"" + std::string(option) + "\"";
      return false;
    }
  }
  std::stable_sort(options.snapshotsAt.begin(), options.snapshotsAt.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  return true;
}

}  // namespace platform
