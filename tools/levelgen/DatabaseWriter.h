#pragma once

#include <set>
#include <string>

#include "LevelBuilder.h"
#include "Lexicon.h"
#include "WordSources.h"

// Writes the encrypted level database: the five tables, the level content, the corpus, the
// meanings and the clues. Writes beside the target and renames, so a failed run leaves no
// database that looks complete. Throws std::runtime_error on failure.
void WriteDatabase(const std::string& path, const std::string& passPhrase, const Lexicon& lexicon,
                   const LevelContent& content, const CorpusForms& corpus);
