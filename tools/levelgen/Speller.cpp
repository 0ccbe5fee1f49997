/*
 * Wraps Hunspell behind a code point interface, encoding each word to UTF-8 for the lookup.
 */
#include "Speller.h"

#include <hunspell/hunspell.hxx>

#include <filesystem>
#include <stdexcept>

#include "Text.h"

Speller::Speller(const std::string& affixes, const std::string& words) {
    // Hunspell's constructor does not report a missing file, so both paths are tested first.
    for (const std::string& path : {affixes, words}) {
        if (!std::filesystem::is_regular_file(path))
            throw std::runtime_error("cannot read spelling file " + path);
    }
    hunspell_ = std::make_unique<Hunspell>(affixes.c_str(), words.c_str());
}

// Defaulted here because unique_ptr needs the complete Hunspell type to delete it.
Speller::~Speller() = default;

bool Speller::Accepts(std::u32string_view word) const {
    return hunspell_->spell(text::Encode(word));
}
