#pragma once

#include <ostream>
#include <string>

// Validates every content rule of a level database and prints a summary (and each violation).
// Returns the number of violations; throws std::runtime_error when the file cannot be opened.
// blockList: the words that never become answers or clues (one a line, '#' comments); empty:
// that rule is not checked. maxUses: the most campaign levels a word may be an answer in (0: no
// cap, for a fixture whose vocabulary is too small for the counts).
int CheckDatabase(const std::string& path, const std::string& passPhrase, std::ostream& out,
                  const std::string& blockList = {}, int maxUses = 12);
