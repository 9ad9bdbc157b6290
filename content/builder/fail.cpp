/*
 * Prints the reason to stderr and exits with status 1.
 */
#include "builder/fail.h"

#include <cstdio>
#include <cstdlib>

namespace content {

void Fail(const std::string& why) {
  std::fprintf(stderr, "contentbuild: %s\n", why.c_str());
  std::exit(1);
}

}  // namespace content
