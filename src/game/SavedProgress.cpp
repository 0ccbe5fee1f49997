/*
 * Checks stored level data before it is used again: Check tests a record of found cells against
 * the grid, KeptDraw a kept choice of words against the word set. Both accept or refuse the whole
 * input and change nothing stored.
 */
#include "game/SavedProgress.h"

#include <algorithm>
#include <set>

SavedProgress::Fit SavedProgress::Check(const std::vector<std::string>& record,
                                        const std::vector<int>& cells) {
    Fit fit;
    // No record is not a problem: both rows and problem stay empty.
    if (record.empty()) return fit;
    if (record.size() > cells.size()) {
        fit.problem = std::to_string(record.size()) + " rows recorded for a level of " +
                      std::to_string(cells.size());
        return fit;
    }
    // Only a record covering the full grid can count as solved: for cells {3, 4}, {"111"} fits but
    // {"111", "1111"} is dropped.
    bool everyRowFound = record.size() == cells.size();
    for (std::size_t i = 0; i < record.size(); ++i) {
        const std::string& row = record[i];
        if (static_cast<int>(row.size()) != cells[i]) {
            fit.problem = "row " + std::to_string(i + 1) + " records " +
                          std::to_string(row.size()) + " cells of " + std::to_string(cells[i]);
            return fit;
        }
        if (row.find_first_not_of("01") != std::string::npos) {
            fit.problem = "row " + std::to_string(i + 1) + " holds characters other than 0 and 1";
            return fit;
        }
        everyRowFound = everyRowFound && row.find('0') == std::string::npos;
    }
    // The last answer clears the record in the same save that writes it: a solved record was
    // never the game's, and restoring it would leave a full grid that no answer can complete.
    if (everyRowFound) {
        fit.problem = "every row recorded as found";
        return fit;
    }
    fit.rows = record;
    return fit;
}

std::optional<std::vector<std::string>> SavedProgress::KeptDraw(
    const std::vector<std::string>& stored, const std::vector<std::string>& set,
    std::size_t count) {
    if (stored.size() != count) return std::nullopt;
    std::set<std::string> seen;
    for (const std::string& word : stored) {
        if (std::find(set.begin(), set.end(), word) == set.end()) return std::nullopt;
        if (!seen.insert(word).second) return std::nullopt;
    }
    // The stored order is kept, since record rows are matched by position. With set {a, b, c} and
    // count 2, {c, a} comes back as it is, while {a, a} and {a, d} give nothing.
    return stored;
}
