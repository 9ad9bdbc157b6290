#pragma once

#include <istream>
#include <ostream>
#include <string>

// Writes the binary form of a dump's text without creating any object.
// Answers false and sets error ("LINE: what is wrong") for malformed text.
bool BuildObjects(std::istream& text, std::ostream& binary, std::string& error);
