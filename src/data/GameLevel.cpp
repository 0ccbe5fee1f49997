/*
 * Decodes stored wheel letters to code points, dropping each U+0020 space.
 */
#include "data/GameLevel.h"

#include "engine/platform/Utf8.h"

std::u32string GameLevel::LettersOf(std::string_view stored) {
    std::u32string letters = engine::Utf8::Decode(stored);
    std::erase(letters, U' ');
    return letters;
}
