// Fuzzes a level's saved progress record against its level: rows of any length and any
// characters, on a grid of any row sizes. What may be restored always fits the grid, never
// marks every row found, and a kept draw is only ever distinct words of the set.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "game/SavedProgress.h"

namespace {
void Check(bool condition) {
    if (!condition) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    // First byte: how many rows the grid has (1 .. 16); then one byte a row for its cells; the
    // rest is the record, rows split at '|'.
    const std::size_t rows = 1 + data[0] % 16;
    if (size < 1 + rows) return 0;
    std::vector<int> cells;
    for (std::size_t i = 0; i < rows; ++i) cells.push_back(1 + data[1 + i] % 12);
    std::vector<std::string> record(1);
    for (std::size_t i = 1 + rows; i < size; ++i) {
        if (data[i] == '|')
            record.emplace_back();
        else
            record.back() += static_cast<char>(data[i]);
    }
    if (size == 1 + rows) record.clear();
    const SavedProgress::Fit fit = SavedProgress::Check(record, cells);
    Check(fit.rows.empty() || fit.problem.empty());
    if (!fit.rows.empty()) {
        Check(fit.rows.size() <= cells.size());
        bool hidden = false;
        for (std::size_t i = 0; i < fit.rows.size(); ++i) {
            Check(static_cast<int>(fit.rows[i].size()) == cells[i]);
            Check(fit.rows[i].find_first_not_of("01") == std::string::npos);
            hidden = hidden || fit.rows[i].find('0') != std::string::npos;
        }
        Check(hidden || fit.rows.size() < cells.size());
    }
    // The same pieces as a kept draw against a set made of its first half.
    std::vector<std::string> set(record.begin(), record.begin() + record.size() / 2);
    if (const auto kept = SavedProgress::KeptDraw(record, set, record.size())) {
        std::set<std::string> distinct(kept->begin(), kept->end());
        Check(distinct.size() == kept->size());
        for (const auto& w : *kept) Check(std::find(set.begin(), set.end(), w) != set.end());
    }
    return 0;
}
