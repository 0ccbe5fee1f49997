#pragma once

#include <string_view>

// Whether two words look like one root: their strong consonants (weak letters, hamza seats and
// a leading article dropped; a leading ت م ن س of a longer word taken as a pattern letter) have
// a common subsequence as long as the shorter root. Errs towards "same root": a clue that might
// give the answer away is not used.
bool SharesRoot(std::u32string_view a, std::u32string_view b);
