#include <gtest/gtest.h>

#include "DataTestSupport.h"
#include "data/DataError.h"
#include "data/DataService.h"
#include "data/DatabaseKey.h"
#include "data/LevelDatabase.h"

#include <atomic>
#include <chrono>
#include <optional>
#include <stdexcept>
#include <thread>

using namespace datatest;

namespace {

std::vector<std::string> DeployLines() {
    std::vector<std::string> lines;
    for (const std::string& line : engine::Log::All()) {
        if (line.find("Database not in Persistent path") != std::string::npos ||
            line.find("Database written") != std::string::npos) {
            lines.push_back(line);
        }
    }
    return lines;
}

}  // namespace

TEST(DataServiceDeploy, FirstStartCopiesThePackageThenOpensIt) {
    Folders f;
    DataService ds(kName);
    auto lines = DeployLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("Database not in Persistent path"), std::string::npos);
    EXPECT_NE(lines[1].find("Database written"), std::string::npos);
    EXPECT_EQ(ReadFile(f.working()), ReadFile(f.assets() / kName));
    EXPECT_FALSE(fs::exists(f.working().string() + ".part"));
    EXPECT_EQ(ds.SelectwordCMD(1, 1, 1), "رفح");
}

TEST(DataServiceDeploy, LaterStartsUseTheWorkingCopyAsItIs) {
    Folders f;
    { DataService first(kName); }
    const std::string working = ReadFile(f.working());
    // A different package must not reach an existing working copy.
    WriteFile(f.assets() / kName, "not a database");
    engine::Log::Clear();

    DataService later(kName);
    EXPECT_TRUE(DeployLines().empty());
    EXPECT_EQ(ReadFile(f.working()), working);
    EXPECT_EQ(later.SelectwordCMD(1, 1, 1), "رفح");
}

// The key is derived ahead on another thread, from the package before the first deployment
// and from the working copy later; a failing or wrong salt source changes nothing.
TEST(DataServiceDeploy, KeyPreparedAheadOpensFirstAndLaterStarts) {
    Folders f;
    LevelDatabase database;
    database.PrepareKey();
    EXPECT_EQ(DataService(database).SelectwordCMD(1, 1, 1), "رفح");
    database.PrepareKey();
    EXPECT_EQ(DataService(database).SelectwordCMD(1, 1, 1), "رفح");

    const auto main = std::this_thread::get_id();
    std::atomic<bool> elsewhere = false;
    database.keys().Prederive(
        [&]() -> std::optional<std::string> {
            elsewhere = std::this_thread::get_id() != main;
            throw std::runtime_error("unreadable");
        },
        "pass phrase");
    EXPECT_EQ(DataService(database).SelectwordCMD(1, 1, 1), "رفح");
    EXPECT_TRUE(elsewhere);
    database.keys().Prederive([] { return std::optional<std::string>(std::string(16, 'x')); },
                              HARF_DB_PASSPHRASE);
    EXPECT_EQ(DataService(database).SelectwordCMD(1, 1, 1), "رفح");

    // The derived key is kept, owner-only, beside the working copy for later launches; a kept
    // key that is damaged is not used.
    database.keys().WaitForDerivation();
    const fs::path keyFile = f.working().string() + "-key";
    ASSERT_TRUE(fs::exists(keyFile));
    EXPECT_EQ(fs::status(keyFile).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    WriteFile(keyFile, "damaged");
    database.PrepareKey();
    EXPECT_EQ(DataService(database).SelectwordCMD(1, 1, 1), "رفح");
}

// A kept key belongs to one salt and pass phrase: for another it is derived again and replaced.
TEST(DataServiceDeploy, KeptKeyIsReadOnlyForItsOwnSalt) {
    Folders f;
    const std::string keyFile = (f.data() / "k").string();
    const auto kept = [&](char salt) {
        DatabaseKey keys;
        keys.Prederive([salt] { return std::optional<std::string>(std::string(16, salt)); },
                       "phrase", keyFile);
        keys.WaitForDerivation();
        return ReadFile(keyFile);
    };
    const std::string a = kept('a');
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(kept('a'), a) << "read, not written again";
    EXPECT_NE(kept('b'), a) << "another salt: derived and replaced";
}

// The key built with the package's database is kept as it is (a derivation would encipher it
// afresh, with another nonce); one for another database is not used.
TEST(DataServiceDeploy, KeyShippedWithThePackageSparesTheFirstDerivation) {
    const fs::path shippedKey = FixtureDatabase() + "-key";
    ASSERT_TRUE(fs::exists(shippedKey));
    const auto keyFile = [] { return DataService::KeyFile(DataService::WorkingPath(kName)); };
    {
        Folders f;
        LevelDatabase database;
        fs::copy_file(shippedKey, f.assets() / (std::string(kName) + "-key"));
        database.PrepareKey();
        EXPECT_EQ(DataService(database).SelectwordCMD(1, 1, 1), "رفح");
        database.keys().WaitForDerivation();
        EXPECT_EQ(ReadFile(keyFile()), ReadFile(shippedKey));
    }
    Folders f;
    LevelDatabase database;
    const fs::path other = f.data() / "other.db";
    fs::copy_file(FixtureDatabase(), other);
    std::string salt = ReadFile(other);
    salt[0] = static_cast<char>(salt[0] ^ 1);  // another salt, as another build would have
    WriteFile(other, salt);
    ASSERT_TRUE(DatabaseKey::WriteKeyFor(other.string(), HARF_DB_PASSPHRASE,
                                         (f.assets() / (std::string(kName) + "-key")).string()));
    database.PrepareKey();
    EXPECT_EQ(DataService(database).SelectwordCMD(1, 1, 1), "رفح");
    database.keys().WaitForDerivation();
    const std::string kept = ReadFile(keyFile());
    EXPECT_FALSE(kept.empty());
    EXPECT_NE(kept, ReadFile(f.assets() / (std::string(kName) + "-key")));
}

// A first launch copies the package while the rest starts: the deployment checks and renames
// that copy, a copy no deployment took is removed, and one that does not open is not deployed.
TEST(DataServiceDeploy, CopyStagedAheadIsDeployedAsItsOwn) {
    {
        Folders f;
        LevelDatabase database;
        const fs::path package = f.assets() / kName;
        const auto size = fs::file_size(package);
        database.StageCopy();
        const fs::path partial = f.working().string() + ".part";
        std::error_code ec;
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (fs::file_size(partial, ec) != size && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::yield();
        ASSERT_EQ(fs::file_size(partial, ec), size);
        // The staged copy is what gets deployed, not a second one.
        WriteFile(package, std::string(4096, '\x5a'));
        DataService ds(database);
        EXPECT_EQ(DeployLines().size(), 2u);
        EXPECT_EQ(ds.SelectwordCMD(1, 1, 1), "رفح");
        EXPECT_FALSE(fs::exists(partial));
        database.EndStaging();
        EXPECT_TRUE(fs::exists(f.working()));
    }
    {
        Folders f;
        LevelDatabase database;
        database.StageCopy();
        database.EndStaging();
        EXPECT_FALSE(fs::exists(f.working().string() + ".part"));
        EXPECT_FALSE(fs::exists(f.working()));
    }
    Folders f;
    LevelDatabase database;
    WriteFile(f.assets() / kName, std::string(4096, '\x5a'));
    database.StageCopy();
    EXPECT_THROW(DataService ds(database), DataError);
    EXPECT_TRUE(engine::Log::Contains("not deployed"));
    EXPECT_FALSE(fs::exists(f.working()));
    EXPECT_FALSE(fs::exists(f.working().string() + ".part"));
}

TEST(DataServiceDeploy, UnreadablePackageLeavesNoWorkingCopy) {
    struct Case {
        const char* name;
        void (*spoil)(const fs::path& package);
        const char* reason;
    };
    const Case cases[] = {
        {"missing", [](const fs::path& p) { fs::remove(p); }, "could not be read"},
        {"empty", [](const fs::path& p) { WriteFile(p, ""); }, "empty"},
        {"directory",
         [](const fs::path& p) {
             fs::remove(p);
             fs::create_directory(p);
         },
         "could not be read"},
        {"garbage", [](const fs::path& p) { WriteFile(p, std::string(4096, '\x5a')); },
         "not deployed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Folders f;
        c.spoil(f.assets() / kName);
        EXPECT_THROW(DataService ds(kName), DataError);
        EXPECT_TRUE(engine::Log::Contains(c.reason)) << engine::Log::All().back();
        EXPECT_FALSE(engine::Log::Contains("Database written"));
        EXPECT_FALSE(fs::exists(f.working()));
        EXPECT_FALSE(fs::exists(f.working().string() + ".part"));
    }
}

TEST(DataServiceDeploy, AWorkingCopyThatDoesNotOpenIsReplacedFromAnIntactPackageOnly) {
    struct Case {
        const char* name;
        void (*make)(const fs::path& working);
    };
    const Case cases[] = {
        {"another key",
         [](const fs::path& w) {
             ASSERT_EQ(Exec(w.string(), "AnotherKeyx", "create table GameLevels(field1);"),
                       SQLITE_OK);
         }},
        {"corrupt", [](const fs::path& w) { WriteFile(w, std::string(4096, '\x5a')); }},
        {"empty", [](const fs::path& w) { WriteFile(w, ""); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            // The package opens: it takes the damaged copy's place.
            Folders f;
            c.make(f.working());
            DataService ds(kName);
            EXPECT_EQ(ds.SelectwordCMD(1, 1, 1), "رفح");
            EXPECT_EQ(ReadFile(f.working()), ReadFile(f.assets() / kName));
            EXPECT_TRUE(engine::Log::Contains(f.working().string()));
            EXPECT_TRUE(engine::Log::Contains("Database replaced from the package"));
            EXPECT_FALSE(fs::exists(f.working().string() + ".part"));
        }
        // The package does not open either: a clear error, the working copy as it was.
        Folders f;
        c.make(f.working());
        WriteFile(f.assets() / kName, std::string(4096, '\x33'));
        const std::string before = ReadFile(f.working());
        try {
            DataService ds(kName);
            ADD_FAILURE() << "opened";
        } catch (const DataError& e) {
            EXPECT_NE(std::string(e.what()).find("not deployed"), std::string::npos) << e.what();
        }
        EXPECT_TRUE(engine::Log::Contains("pass phrase"));
        EXPECT_EQ(ReadFile(f.working()), before);
        EXPECT_FALSE(fs::exists(f.working().string() + ".part"));
    }
}

TEST(DataServiceDeploy, GeneratedDatabaseIsNotPlainSqlite) {
    EXPECT_EQ(Exec(FixtureDatabase(), nullptr, "select count(*) from sqlite_master;"),
              SQLITE_NOTADB);
    EXPECT_EQ(Exec(FixtureDatabase(), HARF_DB_PASSPHRASE, "select count(*) from GameLevels;"),
              SQLITE_OK);
}

TEST(DataServiceDeploy, LaterOpensInAProcessReadTheSameContent) {
    Folders f;
    DataService first(kName);
    DataService second(kName);  // takes the remembered raw key
    EXPECT_EQ(first.SelectAnswers(2, 18, 35), second.SelectAnswers(2, 18, 35));
    EXPECT_FALSE(second.SelectAnswers(2, 18, 35).empty());
}

TEST(DataServiceDeploy, DatabaseErrorsPropagate) {
    Folders f;
    // Opens with the right key, but holds none of the tables.
    ASSERT_EQ(Exec(f.working().string(), HARF_DB_PASSPHRASE, "create table other(a);"), SQLITE_OK);
    DataService ds(kName);
    try {
        ds.SelectAnswers(1, 1, 1);
        ADD_FAILURE() << "no error";
    } catch (const DataError& e) {
        EXPECT_NE(std::string(e.what()).find("no such table: GameLevels"), std::string::npos)
            << e.what();
    }
    EXPECT_THROW(ds.SearchValueinCorpus("فرح"), DataError);
    EXPECT_THROW(ds.GetvalueByName("فرح").ToVector(), DataError);
}

// A page damaged in the package is found before the copy takes the working name, whether the
// package ships the build's digest (compared) or not (every page read): nothing is deployed and
// no key is left for the next start to trust. The intact package with its digest deploys.
TEST(DataServiceDeploy, APackageWithADamagedPageIsNotDeployed) {
    const std::string intact = ReadFile(FixtureDatabase());
    std::string damaged = intact;
    ASSERT_GT(damaged.size(), 65536u);
    for (std::size_t i = damaged.size() / 2; i < damaged.size() / 2 + 64; ++i) damaged[i] ^= 0x5a;
    const std::string digest = ReadFile(FixtureDatabase() + "-sha256");
    ASSERT_FALSE(digest.empty());
    struct Case {
        const char* what;
        const std::string* package;
        bool shipsDigest;
        bool deployed;
    };
    const Case cases[] = {
        {"damaged, no digest shipped", &damaged, false, false},
        {"damaged, the intact package's digest", &damaged, true, false},
        {"intact, its digest", &intact, true, true},
        {"intact, no digest shipped", &intact, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Folders f;
        WriteFile(f.assets() / kName, *c.package);
        fs::copy_file(FixtureDatabase() + "-key", f.assets() / (std::string(kName) + "-key"));
        if (c.shipsDigest) WriteFile(f.assets() / (std::string(kName) + "-sha256"), digest);
        const fs::path keyFile = DataService::KeyFile(f.working().string());
        {
            LevelDatabase database;
            database.PrepareKey();
            database.StageCopy();
            if (c.deployed) {
                EXPECT_EQ(DataService(database).SelectwordCMD(1, 1, 1), "رفح");
            } else {
                EXPECT_THROW(DataService ds(database), DataError);
            }
        }
        EXPECT_EQ(fs::exists(f.working()), c.deployed);
        EXPECT_EQ(fs::exists(keyFile), c.deployed);
        EXPECT_FALSE(fs::exists(f.working().string() + ".part"));
        if (!c.deployed) {
            EXPECT_TRUE(engine::Log::Contains("not deployed"));
            EXPECT_FALSE(engine::Log::Contains("Database written"));
        }
    }
}
