#pragma once

#include <string>

// The file name of a path without its folder: what a message names when a
// file is refused.
std::string FileNamePart(const std::string& path);
