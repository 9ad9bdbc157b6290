#pragma once

#include <string>

// Renders the program's Chinese labels with a CJK outline font into 16-colour pictures and
// writes them as a C++ source. Answers an empty text on success, else what went wrong.
std::string WriteLabelSource(const std::string& fontPath, const std::string& outPath);
