#pragma once

#include <ostream>
#include <string>

#include "ContentRules.h"

struct CheckOptions {
    // The words that never become answers or clues (one a line, '#' comments); empty: that
    // rule is not checked.
    std::string blockList;
    // The most campaign levels a word may be an answer in (0: no cap and no variety rules, for
    // a fixture whose vocabulary is too small for the counts).
    int maxUses = rules::kMaxCampaignUses;
    // A target the vocabulary does not reach yet (a word's levels, a wheel's, near repeats,
    // the last group's word length, the editorial rules) fails the check too.
    bool targetsFail = true;
};

// Validates every content rule of a level database and prints its figures (and each
// violation). Returns the number of broken rules; throws std::runtime_error when the file
// cannot be opened.
int CheckDatabase(const std::string& path, const std::string& passPhrase, std::ostream& out,
                  const CheckOptions& options = {});
