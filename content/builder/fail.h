#pragma once

#include <string>

namespace content {

// Content that cannot be built is a fault of its source: say why and stop.
[[noreturn]] void Fail(const std::string& why);

}  // namespace content
