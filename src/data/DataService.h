#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/DIC.h"
#include "data/RecordQuery.h"
#include "data/hints.h"

struct sqlite3;
class DatabaseKey;
class LevelDatabase;

// The level database: deploys the packaged file to the data folder on first use (and again
// over a working copy that no longer opens), opens it and answers every question the game asks
// of it. Read only; nothing is cached between calls.
// Every failure throws DataError.
class DataService {
  public:
    // Deploys the file if needed and opens it with the build's pass phrase: through the run's
    // database (its kept key and staged copy), which must outlive the service.
    explicit DataService(LevelDatabase& database);
    // The same for a connection of its own, which derives its key itself (tools, tests).
    explicit DataService(const std::string& DatabaseName);
    ~DataService();
    DataService(const DataService&) = delete;
    DataService& operator=(const DataService&) = delete;

    // Campaign levels, addressed by 1-based world and pack numbers and the level number.
    std::optional<std::string> SelectwordCMD(int ClassVal, int Pack, int Level);
    std::vector<std::string> SelectAnswers(int ClassVal, int Pack, int Level);
    std::vector<std::string> SelectValidWords(int ClassVal, int Pack, int Level);

    // Random and daily word sets, addressed by set id.
    std::optional<std::string> SelectwordCMD_RL(int ClassVal);
    int checRandomLength_RL(int ClassVal);
    std::vector<std::string> SelectAnswers_RL(int ClassVal);
    std::vector<std::string> SelectValidWords_RL(int ClassVal);

    // A corpus word a swipe was found as: how the corpus writes it and, when a reading is
    // known, its vowelled form (marks in the order the synthesiser reads them).
    struct CorpusWord {
        std::string spelling;
        std::string vowelled;  // empty: no reading known; the word is not spoken
    };
    // The corpus word the swiped word spells (WordFold::Spells: a bare ا may stand for the
    // word's hamza seat, a seat the word lacks is refused, ى is ي), or none. Among several
    // spellings the swiped one itself wins, then the commonest. One indexed query.
    std::optional<CorpusWord> FindCorpusWord(const std::string& swiped);
    // FindCorpusWord's spelling: what the bonus list shows and keeps for a swipe.
    std::optional<std::string> SearchValueinCorpus(const std::string& swiped);

    // Level lists of a pack (1-based world and pack numbers).
    int Getnumlevels_db(int val1, int val2);
    std::vector<int> Get_level_number(int val1, int val2);
    int Get_Highest_level_value(int val1, int val2);
    // The highest pack number of a world (1-based both); 0 when the world has no level.
    int LastPack(int world);

    // Meanings and clues, evaluated when walked; the service must outlive the walk.
    RecordQuery<DIC> GetvalueByName(const std::string& Val);
    RecordQuery<hints> Gethintvalue(const std::string& Val);

    // The level database's file name, in the package and in the data folder.
    static constexpr const char* kLevelDatabase = "DictionaryDB2.db";
    // Where the working copy of a database lives.
    static std::string WorkingPath(const std::string& DatabaseName);
    // Where the kept key of the database at path lives (also the name of the key shipped with
    // the package's database).
    static std::string KeyFile(const std::string& path);
    // A copy of the package on the disk: the error text (empty on success) and the SHA-256 of
    // the bytes written.
    struct Copied {
        std::string error;
        std::string digest;
    };
    // Copies the package resource to path chunk by chunk (the database never sits in memory
    // whole), on the disk when it returns.
    static Copied CopyPackage(const std::string& address, const std::string& path);

  private:
    void Connect(const std::string& DatabaseName);
    struct Connection {
        void operator()(sqlite3* db) const;
    };
    // Copies the package to path through a temporary file, only when that copy opens.
    void Deploy(const std::string& DatabaseName, const std::string& path);
    void Open(const std::string& path);
    // The file opened with the build's key, or null with the reason.
    std::unique_ptr<sqlite3, Connection> TryOpen(const std::string& path, std::string& reason);
    static std::unique_ptr<sqlite3, Connection> KeepPages(std::unique_ptr<sqlite3, Connection>& db);
    // Whether the copy is the package the build checked: its digest against the one shipped
    // with it, or, for a package without one, every page read back whole.
    static bool Intact(sqlite3* db, const std::string& address, const std::string& digest,
                       std::string& reason);

    std::unique_ptr<DatabaseKey> ownKeys_;  // a connection of its own only
    DatabaseKey& keys_;
    LevelDatabase* database_ = nullptr;
    std::unique_ptr<sqlite3, Connection> _connection;
};
