// levelgen: builds the encrypted level database from the Arabic lexical data, or checks one.
//   levelgen --out FILE [--thesaurus F] [--spelling F] [--affixes F] [--dictionary-index F]
//            [--second-spelling F --second-affixes F] [--frequency F] [--editorial F]
//            [--editorial-dir D] [--blocklist F] [--function-words F] [--written-forms F]
//            [--subtitles F]...
//            [--seed N]
//            [--levels-per-pack N] [--group3-packs N]
//            [--reuse-wheels 0|1] [--unreviewed-answers 0|1] [--corpus-on-wheels 0|1]
//            [--corpus-report F]
//   levelgen --check FILE [--blocklist F] [--max-uses N] [--targets fail|report]
#include <sqlite3.h>

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ContentCheck.h"
#include "ContentRules.h"
#include "DatabaseWriter.h"
#include "Editorial.h"
#include "FunctionWords.h"
#include "LevelBuilder.h"
#include "Lexicon.h"
#include "Speller.h"
#include "SubtitleCounts.h"
#include "Text.h"
#include "UsageEvidence.h"
#include "WordSources.h"
#include "WrittenForms.h"
#include "data/DataService.h"
#include "data/DatabaseKey.h"
#include "data/PackageDigest.h"

namespace {

// The library's own check of every page and index of the written file; empty when it passes.
std::string PageCheck(const std::string& path) {
    sqlite3* db = nullptr;
    std::string problem;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        problem = "cannot open " + path;
    } else if (sqlite3_exec(db, DatabaseKey::PassPhrasePragma(HARF_DB_PASSPHRASE).c_str(), nullptr,
                            nullptr, nullptr) != SQLITE_OK) {
        problem = "cannot key " + path;
    } else {
        sqlite3_stmt* check = nullptr;
        sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr);
        while (check && sqlite3_step(check) == SQLITE_ROW) {
            const auto* text = sqlite3_column_text(check, 0);
            const std::string line = text ? reinterpret_cast<const char*>(text) : "";
            if (line != "ok") problem += (problem.empty() ? "integrity check: " : "; ") + line;
        }
        if (!check) problem = std::string("integrity check: ") + sqlite3_errmsg(db);
        sqlite3_finalize(check);
    }
    sqlite3_close(db);
    return problem;
}

constexpr const char* kEditorial = HARF_LEVELGEN_DATA "/editorial.tsv";
constexpr const char* kEditorialDir = HARF_LEVELGEN_DATA "/editorial";
constexpr const char* kFunctionWords = HARF_LEVELGEN_DATA "/function-words.tsv";
constexpr const char* kWrittenForms = HARF_LEVELGEN_DATA "/written-forms.tsv";

struct Arguments {
    std::string out, check;
    std::string thesaurus = "/usr/share/mythes/th_ar_EG_v2.dat";
    std::string spelling = "/usr/share/hunspell/ar.dic";
    std::string affixes = "/usr/share/hunspell/ar.aff";
    std::string dictionaryIndex = "/usr/share/dictd/freedict-ara-eng.index";
    // A speller built from another lexicon: what the first speller alone vouches for (its
    // list, our inflections) is a bonus word only when this one takes it too. None: not asked.
    std::string secondSpelling, secondAffixes;
    std::string frequency;
    // Lists of the forms people write most, with their counts (repeatable).
    std::vector<std::string> subtitles;
    std::string editorial = kEditorial;
    // More reviewed entries, one file per editor; with another --editorial and no folder
    // named, none (a test's own entries stay its own).
    std::optional<std::string> editorialDir;
    std::string blocklist = HARF_LEVELGEN_DATA "/blocklist.txt";
    // The reviewed pronouns, particles, adverbs and numbers; with another --editorial and none
    // named, none (a test's own words stay its own).
    std::optional<std::string> functionWords;
    // The written forms an editor read: words in, non-words out; the same default as above.
    std::optional<std::string> writtenForms;
    int maxUses = rules::kMaxCampaignUses;  // for --check; 0: no cap
    bool targetsFail = true;                // for --check: "--targets report" only reports
    BuildOptions options;
    bool corpusOnWheels = false;  // the corpus only as far as the wheels spell it
    std::string corpusReport;     // every corpus spelling with its evidence, for review
};

int Usage() {
    std::cerr << "usage: levelgen --out FILE [--thesaurus F] [--spelling F] [--affixes F] "
                 "[--dictionary-index F] [--second-spelling F --second-affixes F] [--frequency F] "
                 "[--editorial F] [--editorial-dir D] [--blocklist F] [--function-words F] "
                 "[--written-forms F] [--subtitles F]... "
                 "[--seed N] [--levels-per-pack N] [--group3-packs N] [--reuse-wheels 0|1] "
                 "[--unreviewed-answers 0|1] [--corpus-on-wheels 0|1] [--corpus-report F]\n"
                 "       levelgen --check FILE [--blocklist F] [--max-uses N] "
                 "[--targets fail|report]\n";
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
        else if (arg == "--affixes")
            a.affixes = value;
        else if (arg == "--dictionary-index")
            a.dictionaryIndex = value;
        else if (arg == "--second-spelling")
            a.secondSpelling = value;
        else if (arg == "--second-affixes")
            a.secondAffixes = value;
        else if (arg == "--frequency")
            a.frequency = value;
        else if (arg == "--editorial")
            a.editorial = value;
        else if (arg == "--editorial-dir")
            a.editorialDir = value;
        else if (arg == "--blocklist")
            a.blocklist = value;
        else if (arg == "--function-words")
            a.functionWords = value;
        else if (arg == "--written-forms")
            a.writtenForms = value;
        else if (arg == "--subtitles")
            a.subtitles.push_back(value);
        else if (arg == "--reuse-wheels")
            a.options.reuseWheels = value == "1";
        else if (arg == "--unreviewed-answers")
            a.options.unreviewedAnswers = value == "1";
        else if (arg == "--corpus-report")
            a.corpusReport = value;
        else if (arg == "--corpus-on-wheels")
            a.corpusOnWheels = value == "1";
        else if (arg == "--targets" && (value == "fail" || value == "report"))
            a.targetsFail = value == "fail";
        else if (arg == "--max-uses")
            a.maxUses = std::stoi(value);
        else if (arg == "--seed")
            a.options.seed = static_cast<std::uint32_t>(std::stoul(value));
        else if (arg == "--levels-per-pack")
            a.options.levelsPerPack = std::stoi(value);
        else if (arg == "--group3-packs")
            a.options.group3Packs = std::stoi(value);
        else
            return Usage();
    }
    if (a.out.empty() == a.check.empty() || a.options.levelsPerPack < 1 ||
        a.secondSpelling.empty() != a.secondAffixes.empty())
        return Usage();
    try {
        if (!a.check.empty()) {
            std::cout << a.check << "\n";
            CheckOptions check{a.blocklist, a.maxUses, a.targetsFail};
            return CheckDatabase(a.check, HARF_DB_PASSPHRASE, std::cout, check) == 0 ? 0 : 1;
        }
        UsageEvidence evidence;
        if (!a.frequency.empty()) evidence = UsageEvidence::FromWordList(a.frequency);
        const SubtitleCounts subtitles = SubtitleCounts::FromLists(a.subtitles);
        Speller speller(a.affixes, a.spelling);
        if (!a.editorialDir) a.editorialDir = a.editorial == kEditorial ? kEditorialDir : "";
        Editorial editorial =
            Editorial::FromFiles(Editorial::EntryFiles(a.editorial, *a.editorialDir), a.blocklist);
        Lexicon lexicon = Lexicon::Build({a.thesaurus, &evidence, &speller, &editorial});
        a.options.usage = &subtitles;
        LevelContent content = BuildLevels(lexicon, a.options);
        for (const std::string& note : content.notes) std::cerr << "levelgen: " << note << "\n";
        std::optional<Speller> second;
        if (!a.secondSpelling.empty()) second.emplace(a.secondAffixes, a.secondSpelling);
        const Speller* confirm = second ? &*second : nullptr;
        const std::set<std::u32string> stems = word_sources::SpellingStems(a.spelling);
        std::map<std::u32string, std::pair<int, int>> usage;
        const word_sources::Sources sources{&lexicon,
                                            &speller,
                                            confirm,
                                            &evidence,
                                            &subtitles,
                                            &stems,
                                            a.corpusReport.empty() ? nullptr : &usage};
        CorpusForms corpus;
        word_sources::AddReviewed(sources, corpus);
        word_sources::AddKnownWords(sources, a.dictionaryIndex, corpus);
        if (!a.functionWords) a.functionWords = a.editorial == kEditorial ? kFunctionWords : "";
        if (!a.functionWords->empty()) function_words::Add(*a.functionWords, corpus);
        if (!a.writtenForms) a.writtenForms = a.editorial == kEditorial ? kWrittenForms : "";
        if (!a.writtenForms->empty())
            written_forms::Apply(written_forms::Read(*a.writtenForms), lexicon.vocabulary(),
                                 corpus);
        // Every answer is a word of the corpus too, with the reading its row shows.
        for (const LevelRow& r : content.levels)
            word_sources::AddAnswer(text::Decode(r.answer), text::Decode(r.vowelled), corpus);
        for (const SetRow& r : content.sets)
            word_sources::AddAnswer(text::Decode(r.word), text::Decode(r.vowelled), corpus);
        if (a.corpusOnWheels) {
            std::vector<std::string> wheels;
            for (const LevelRow& r : content.levels) wheels.push_back(r.wheel);
            for (const SetRow& r : content.sets) wheels.push_back(r.wheel);
            word_sources::KeepSpellable(wheels, corpus);
        }
        // After the pruning: the check reads the words of meanings and clues in the corpus.
        word_sources::AddItemWords(lexicon, corpus);
        std::erase_if(corpus,
                      [&](const auto& f) { return editorial.Unaccepted(text::Fold(f.first)); });
        word_sources::MarkSpellingList(stems, corpus);
        for (auto& [spelling, form] : corpus) form.count = subtitles.Count(spelling);
        word_sources::KeepBestSeats(corpus);
        if (!a.corpusReport.empty()) word_sources::WriteReport(corpus, usage, a.corpusReport);
        WriteDatabase(a.out, HARF_DB_PASSPHRASE, lexicon, content, corpus);
        std::cout << "levelgen: wrote " << a.out << " (" << lexicon.words().size() << " words, "
                  << content.levels.size() << " level rows, " << content.sets.size()
                  << " set rows)\n";
        // The quality figures of what was written. A database that breaks a rule is set aside,
        // so that no build takes it for finished.
        // The targets a vocabulary still too small misses are reported, not refused.
        CheckOptions check{a.blocklist, a.options.reuseWheels ? 0 : rules::kMaxCampaignUses, false};
        if (CheckDatabase(a.out, HARF_DB_PASSPHRASE, std::cout, check) != 0) {
            std::filesystem::rename(a.out, a.out + ".rejected");
            std::cerr << "levelgen: content rules broken; kept as " << a.out << ".rejected\n";
            return 1;
        }
        // Shipped beside the database, the key spares the game's first launch the derivation.
        const std::string keyFile = DataService::KeyFile(a.out);
        if (!DatabaseKey::WriteKeyFor(a.out, HARF_DB_PASSPHRASE, keyFile)) {
            std::cerr << "levelgen: cannot write " << keyFile << "\n";
            return 1;
        }
        // Every page checked here, once; a deployment compares the digest of its copy.
        if (const std::string problem = PageCheck(a.out); !problem.empty()) {
            std::filesystem::rename(a.out, a.out + ".rejected");
            std::cerr << "levelgen: " << problem << "; kept as " << a.out << ".rejected\n";
            return 1;
        }
        const std::string digest = PackageDigest::OfFile(a.out);
        std::ofstream(PackageDigest::FileFor(a.out)) << digest << "\n";
        if (digest.empty() || !std::ifstream(PackageDigest::FileFor(a.out))) {
            std::cerr << "levelgen: cannot write " << PackageDigest::FileFor(a.out) << "\n";
            return 1;
        }
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "levelgen: " << e.what() << "\n";
        return 1;
    }
}
