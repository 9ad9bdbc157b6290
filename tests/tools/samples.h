#pragma once

#include <map>
#include <string>

// Binary object files that hold at least one object of the named class,
// written by the classes' own WriteTo.
std::map<std::string, std::string> SampleFilesByClass();

// The worked example: a List holding one PairStringToObj ("abc" -> NILOBJECT) twice.
std::string WorkedExample();
