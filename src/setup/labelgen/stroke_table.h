#pragma once

#include <string>

// Converts a Hershey .jhf font into the stroke tables of the drawing layer, as a C++ source.
// Answers an empty text on success, else what went wrong.
std::string WriteStrokeSource(const std::string& jhfPath, const std::string& outPath);
