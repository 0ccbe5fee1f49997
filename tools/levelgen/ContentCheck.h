#pragma once

#include <ostream>
#include <string>

// Validates every content rule of a level database and prints a summary (and each violation).
// Returns the number of violations; throws std::runtime_error when the file cannot be opened.
int CheckDatabase(const std::string& path, const std::string& passPhrase, std::ostream& out);
