#pragma once

#include <map>
#include <ostream>
#include <string>

// The corpus in figures for the check's report: spellings by length, and by the strongest kind
// of evidence each was accepted on (data/Corpus.h's CorpusEvidence bits).
class CorpusFigures {
  public:
    void Count(std::u32string_view spelling, int evidence, bool hasReading);
    void Write(std::ostream& out) const;

    // The name of the strongest kind of evidence in the bits.
    static const char* Strongest(int evidence);

  private:
    std::map<size_t, int> byLength_;
    std::map<int, int> byKind_;  // by the strongest bit
    int readings_ = 0;
    int total_ = 0;
};
