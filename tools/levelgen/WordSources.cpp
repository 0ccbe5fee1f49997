#include "WordSources.h"

#include <fstream>
#include <stdexcept>

#include "Text.h"

namespace word_sources {
namespace {

constexpr size_t kMinLetters = 2;
constexpr size_t kMaxLetters = 8;

void AddPlain(std::string_view raw, std::set<std::u32string>& words) {
    std::u32string plain = text::Plain(text::Decode(text::Trim(raw)));
    if (plain.size() >= kMinLetters && plain.size() <= kMaxLetters && text::AllLetters(plain)) {
        words.insert(std::move(plain));
    }
}

std::ifstream OpenOrThrow(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    return in;
}

}  // namespace

void AddSpellingList(const std::string& path, std::set<std::u32string>& words) {
    std::ifstream in = OpenOrThrow(path);
    std::string line;
    while (std::getline(in, line)) {
        size_t end = line.find_first_of("/ \t\r");
        AddPlain(std::string_view(line).substr(0, end), words);
    }
}

void AddDictionaryIndex(const std::string& path, std::set<std::u32string>& words) {
    std::ifstream in = OpenOrThrow(path);
    std::string line;
    while (std::getline(in, line)) {
        std::string_view head = std::string_view(line).substr(0, line.find('\t'));
        if (text::Trim(head).find(' ') != std::string_view::npos) continue;
        AddPlain(head, words);
    }
}

}  // namespace word_sources
