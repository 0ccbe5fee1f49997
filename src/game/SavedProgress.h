#pragma once

#include <optional>
#include <string>
#include <vector>

// A level's saved progress record, checked against the level it is laid on before any row
// takes it. A record that does not fit (another level's, a forged one, one that says the level
// is already won) is dropped as a whole: laying it on by row position would show the wrong
// words found, or a solved grid that never completes.
class SavedProgress {
  public:
    struct Fit {
        std::vector<std::string> rows;  // empty when there is nothing to restore
        std::string problem;            // why the record was dropped; empty when it fits
    };

    // record: one string of "0"/"1" a row, in grid order; cells: each row's cell count. A
    // record may cover fewer rows than the grid has; the rows it covers must match exactly.
    static Fit Check(const std::vector<std::string>& record, const std::vector<int>& cells);

    // The words a drawn level was played with, kept beside its record so that a return to it
    // draws the same rows: stored is what was kept, set the words of the level's word set,
    // count how many rows a level draws. Nothing when the kept words are not that many distinct
    // words of the set.
    static std::optional<std::vector<std::string>> KeptDraw(const std::vector<std::string>& stored,
                                                            const std::vector<std::string>& set,
                                                            std::size_t count);
};
