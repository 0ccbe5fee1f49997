// levelgen: builds the encrypted level database from the Arabic lexical data, or checks one.
//   levelgen --out FILE [--thesaurus F] [--spelling F] [--dictionary-index F]
//            [--seed N] [--levels-per-pack N] [--group3-packs N]
//   levelgen --check FILE
#include <cstdlib>
#include <exception>
#include <iostream>
#include <set>
#include <string>

#include "ContentCheck.h"
#include "DatabaseWriter.h"
#include "LevelBuilder.h"
#include "Lexicon.h"
#include "WordSources.h"

namespace {

struct Arguments {
    std::string out, check;
    std::string thesaurus = "/usr/share/mythes/th_ar_EG_v2.dat";
    std::string spelling = "/usr/share/hunspell/ar.dic";
    std::string dictionaryIndex = "/usr/share/dictd/freedict-ara-eng.index";
    BuildOptions options;
};

int Usage() {
    std::cerr << "usage: levelgen --out FILE [--thesaurus F] [--spelling F] "
                 "[--dictionary-index F] [--seed N] [--levels-per-pack N] [--group3-packs N]\n"
                 "       levelgen --check FILE\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    Arguments a;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (i + 1 >= argc) return Usage();
        std::string value = argv[++i];
        if (arg == "--out")
            a.out = value;
        else if (arg == "--check")
            a.check = value;
        else if (arg == "--thesaurus")
            a.thesaurus = value;
        else if (arg == "--spelling")
            a.spelling = value;
        else if (arg == "--dictionary-index")
            a.dictionaryIndex = value;
        else if (arg == "--seed")
            a.options.seed = static_cast<std::uint32_t>(std::stoul(value));
        else if (arg == "--levels-per-pack")
            a.options.levelsPerPack = std::stoi(value);
        else if (arg == "--group3-packs")
            a.options.group3Packs = std::stoi(value);
        else
            return Usage();
    }
    if (a.out.empty() == a.check.empty() || a.options.levelsPerPack < 1) return Usage();
    try {
        if (!a.check.empty()) {
            std::cout << a.check << "\n";
            return CheckDatabase(a.check, HARF_DB_PASSPHRASE, std::cout) == 0 ? 0 : 1;
        }
        Lexicon lexicon = Lexicon::FromThesaurus(a.thesaurus);
        LevelContent content = BuildLevels(lexicon, a.options);
        std::set<std::u32string> corpus;
        word_sources::AddSpellingList(a.spelling, corpus);
        word_sources::AddDictionaryIndex(a.dictionaryIndex, corpus);
        WriteDatabase(a.out, HARF_DB_PASSPHRASE, lexicon, content, corpus);
        std::cout << "levelgen: wrote " << a.out << " (" << lexicon.words().size() << " words, "
                  << content.levels.size() << " level rows, " << content.sets.size()
                  << " set rows)\n";
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "levelgen: " << e.what() << "\n";
        return 1;
    }
}
