#include "engine/platform/PreferenceStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <random>

#include "TempDir.h"
#include "engine/core/Log.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/platform/Paths.h"
#include "engine/platform/SqlitePreferenceStore.h"

#include <sqlite3.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Returns the raw bytes for exact comparison; a file that cannot be opened gives an empty string.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteAll(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

TEST(PreferenceStore, KeepsOneTypedValuePerKey) {
    MemoryPreferenceStore s;
    // A key that was never set, or that holds the other type, answers with the caller's default.
    EXPECT_EQ(s.GetInt("a", 7), 7);
    EXPECT_EQ(s.GetString("a", "d"), "d");
    s.SetInt("a", 3);
    EXPECT_TRUE(s.HasKey("a"));
    EXPECT_EQ(s.GetInt("a", 7), 3);
    EXPECT_EQ(s.GetString("a", "d"), "d") << "an integer is not read as a string";
    s.SetString("a", "x");
    EXPECT_EQ(s.GetInt("a", 7), 7) << "the string replaced the integer";
    EXPECT_EQ(s.GetString("a"), "x");
    s.SetString("b", "");
    EXPECT_TRUE(s.HasKey("b"));
    EXPECT_EQ(s.GetString("b", "d"), "") << "an empty string is a stored value";
    s.DeleteKey("a");
    EXPECT_FALSE(s.HasKey("a"));
    s.DeleteAll();
    EXPECT_TRUE(s.All().empty());
}

class SqliteStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::SetEcho(false);
        // The log is shared by the whole process, so it is emptied here to let Log::Contains see
        // only lines from the current test.
        Log::Clear();
        path = dir.File("prefs.sqlite");
    }
    test::TempDir dir;
    std::string path;
};

TEST_F(SqliteStoreTest, SavedValuesSurviveReopening) {
    const std::string arabic = "كتب|مكتبة";
    {
        auto s = SqlitePreferenceStore::Open(path);
        // The two limits show that sign and full int range survive the trip through the file.
        s->SetInt("min", std::numeric_limits<int>::min());
        s->SetInt("max", std::numeric_limits<int>::max());
        s->SetInt("gone", 1);
        s->SetString("text", arabic);
        s->SetString("empty", "");
        s->SetString("digits", "123");
        ASSERT_TRUE(s->Save());
        // "gone" is already in the file from the first save, so the second save has to remove it
        // there as well as add "later".
        s->DeleteKey("gone");
        s->SetInt("later", 5);
        ASSERT_TRUE(s->Save());
        // No Save follows, so closing the store at the end of this block must drop the value.
        s->SetInt("unsaved", 9);
    }
    auto s = SqlitePreferenceStore::Open(path);
    EXPECT_EQ(s->GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(s->GetInt("max"), std::numeric_limits<int>::max());
    EXPECT_EQ(s->GetString("text"), arabic);
    EXPECT_TRUE(s->HasKey("empty"));
    EXPECT_EQ(s->GetString("digits"), "123") << "text of digits stays text";
    EXPECT_EQ(s->GetInt("digits", -1), -1);
    EXPECT_EQ(s->GetInt("later"), 5);
    EXPECT_FALSE(s->HasKey("gone"));
    EXPECT_FALSE(s->HasKey("unsaved")) << "values live in memory until saved";
    s->DeleteAll();
    ASSERT_TRUE(s->Save());
    EXPECT_TRUE(SqlitePreferenceStore::Open(path)->All().empty());
    EXPECT_FALSE(Log::Contains("damaged"));
}

// Saves write only what changed since the last one: random sets, type changes, deletions and
// clears, saved and reopened at random, must always reopen as the values last saved.
TEST_F(SqliteStoreTest, IncrementalSavesReopenAsTheLastSavedState) {
    // The fixed seed repeats the same sequence on each run with the same library, so a failing
    // step number can be reproduced.
    std::mt19937 random(17);
    const auto pick = [&random](int n) {
        return std::uniform_int_distribution<int>(0, n - 1)(random);
    };
    // Holds the expected file content. It starts empty, which is also right for a reopen that
    // comes before the first save.
    PreferenceStore::Entries saved;
    auto s = SqlitePreferenceStore::Open(path);
    for (int step = 0; step < 600; ++step) {
        // Only forty keys, k0 to k39, share 600 steps, so the same key keeps being set, retyped,
        // deleted and set again between saves.
        const std::string key = "k" + std::to_string(pick(40));
        switch (pick(20)) {
            case 0:
                s->DeleteAll();
                break;
            case 1:
            case 2:
            case 3:
                s->DeleteKey(key);
                break;
            case 4:
            case 5:
            case 6:
            case 7:
                // Lengths run from 0 to 2, so empty strings occur and a key is often given the
                // value it already has.
                s->SetString(key, std::string(pick(3), 'x'));
                break;
            case 8:
            case 9:
            case 10:
            case 11:
                s->SetInt(key, pick(3));
                break;
            case 12:
            case 13:
            case 14:
                ASSERT_TRUE(s->Save());
                saved = s->All();
                break;
            case 15:  // unsaved changes are dropped
                // The old store must be closed first: in the assignment alone, Open would run
                // while the previous store still held the file.
                s.reset();
                s = SqlitePreferenceStore::Open(path);
                ASSERT_EQ(s->All(), saved) << step;
                break;
            default:
                s->SetInt(key, pick(1000));
                break;
        }
    }
    ASSERT_TRUE(s->Save());
    saved = s->All();
    s.reset();
    EXPECT_EQ(SqlitePreferenceStore::Open(path)->All(), saved);
}

// Bookkeeping deferred by its writer goes to the disk with the next save that has something
// else to write, never on its own.
TEST_F(SqliteStoreTest, ADeferredChangeAloneWritesNothingAndGoesWithTheNextSave) {
    const auto reopened = [&] { return SqlitePreferenceStore::Open(path); };
    {
        auto s = reopened();
        s->SetInt("a", 1);
        ASSERT_TRUE(s->Save());
        s->SetInt("count", 2);
        s->Defer("count");
        ASSERT_TRUE(s->Save());
    }
    EXPECT_FALSE(reopened()->HasKey("count"));
    {
        auto s = reopened();
        s->SetInt("count", 3);
        s->Defer("count");
        s->SetInt("b", 1);
        ASSERT_TRUE(s->Save());
    }
    EXPECT_EQ(reopened()->GetInt("count"), 3);
    {
        auto s = reopened();
        s->SetInt("count", 4);
        s->Defer("count");
        s->SetInt("count", 5);  // changed again without deferring: saved as any change
        ASSERT_TRUE(s->Save());
    }
    EXPECT_EQ(reopened()->GetInt("count"), 5);
}

TEST_F(SqliteStoreTest, DamagedFileIsLoggedCopiedAsideAndReplaced) {
    std::string valid;
    {
        auto s = SqlitePreferenceStore::Open(path);
        s->SetInt("coins", 10);
        ASSERT_TRUE(s->Save());
    }
    valid = ReadAll(path);
    const std::string garbage(4096, '\x5a');
    std::string torn = valid;
    for (size_t i = 100; i < torn.size(); ++i) torn[i] = '\x7f';  // header survives, pages do not
    // Emptied too: no database to read, and said so like any other damage.
    for (const std::string& bytes : {garbage, torn, valid.substr(0, 512), std::string()}) {
        WriteAll(path, bytes);
        Log::Clear();
        auto s = SqlitePreferenceStore::Open(path);
        EXPECT_TRUE(s->All().empty());
        EXPECT_TRUE(Log::Contains("Preference file " + path + " is damaged"));
        ASSERT_FALSE(s->damagedCopy().empty());
        EXPECT_EQ(ReadAll(s->damagedCopy()), bytes);
        s->SetInt("coins", 11);
        ASSERT_TRUE(s->Save());
        s.reset();
        EXPECT_EQ(SqlitePreferenceStore::Open(path)->GetInt("coins"), 11);
    }
    EXPECT_TRUE(fs::exists(path + ".damaged-2")) << "earlier copies are kept";
}

// An edited file with triggers of its own: saving and loading run none of them.
TEST_F(SqliteStoreTest, TriggersPlantedInTheFileDoNothing) {
    {
        auto s = SqlitePreferenceStore::Open(path);
        s->SetInt("coins", 10);
        ASSERT_TRUE(s->Save());
    }
    sqlite3* editor = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &editor), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(editor,
                           "CREATE TRIGGER rich AFTER INSERT ON prefs BEGIN "
                           "INSERT OR REPLACE INTO prefs VALUES('coins', 99999); END;"
                           "CREATE TRIGGER wipe AFTER DELETE ON prefs BEGIN "
                           "DELETE FROM prefs; END;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(editor);

    auto s = SqlitePreferenceStore::Open(path);
    EXPECT_EQ(s->GetInt("coins"), 10);
    s->SetInt("level", 3);
    s->SetInt("gone", 1);
    ASSERT_TRUE(s->Save());
    s->DeleteKey("gone");
    ASSERT_TRUE(s->Save());
    s.reset();
    auto reopened = SqlitePreferenceStore::Open(path);
    EXPECT_EQ(reopened->GetInt("coins"), 10);
    EXPECT_EQ(reopened->GetInt("level"), 3);
    EXPECT_FALSE(reopened->HasKey("gone"));
}

TEST_F(SqliteStoreTest, AFileHeldByAnotherProcessIsNotTakenForDamaged) {
    {
        auto s = SqlitePreferenceStore::Open(path);
        s->SetInt("coins", 10);
        ASSERT_TRUE(s->Save());
    }
    const std::string before = ReadAll(path);
    // A second connection in this process plays the other program. BEGIN EXCLUSIVE takes its lock
    // at once instead of at the first write, so the store meets a file that is valid but busy.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    auto s = SqlitePreferenceStore::Open(path);
    EXPECT_TRUE(Log::Contains("cannot be read"));
    EXPECT_FALSE(Log::Contains("damaged"));
    EXPECT_TRUE(s->damagedCopy().empty());
    s->SetInt("x", 1);
    EXPECT_FALSE(s->Save()) << "the other process keeps the file";
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    // The bytes are compared only after this close. On POSIX systems, closing any descriptor of a
    // file drops the process's fcntl locks on it, so calling ReadAll earlier could release the
    // lock under test.
    sqlite3_close(other);
    EXPECT_EQ(ReadAll(path), before);
    EXPECT_EQ(SqlitePreferenceStore::Open(path)->GetInt("coins"), 10);
}

// A second copy of the game finds the file held from the first one's start, before that one
// has saved anything, and keeps to memory instead of playing on the same store.
TEST_F(SqliteStoreTest, ASecondStoreOnTheSameFileKnowsItIsHeldElsewhere) {
    {
        auto first = SqlitePreferenceStore::Open(path);
        first->SetInt("coins", 10);
        ASSERT_TRUE(first->Save());
    }
    auto first = SqlitePreferenceStore::Open(path);
    EXPECT_FALSE(first->heldElsewhere());
    Log::Clear();
    auto second = SqlitePreferenceStore::Open(path);
    EXPECT_TRUE(second->heldElsewhere());
    EXPECT_TRUE(Log::Contains("held by another copy of the game"));
    EXPECT_TRUE(second->All().empty());
    EXPECT_TRUE(second->ClaimHeldNotice());
    EXPECT_FALSE(second->ClaimHeldNotice()) << "told once";
    second->SetInt("coins", 7);
    EXPECT_FALSE(second->Save());
    first->SetInt("coins", 11);
    EXPECT_TRUE(first->Save());
    second.reset();
    first.reset();
    EXPECT_EQ(SqlitePreferenceStore::Open(path)->GetInt("coins"), 11);
}

TEST_F(SqliteStoreTest, UnwritableFolderKeepsValuesInMemoryAndSaysSo) {
    // A regular file stands where a folder is needed. This fails for any user, while a folder
    // without write permission would not stop root.
    const std::string blocker = dir.File("file");
    WriteAll(blocker, "x");
    auto s = SqlitePreferenceStore::Open(blocker + "/prefs.sqlite");
    s->SetInt("coins", 3);
    EXPECT_EQ(s->GetInt("coins"), 3);
    EXPECT_FALSE(s->Save());
    EXPECT_TRUE(Log::Contains("Preferences not saved"));
}

// As on a read-only disk (where even root cannot write): the log beside the file cannot be made.
// The player's values are read as they stand, changes stay in memory, and the file is untouched.
TEST_F(SqliteStoreTest, AFileThatCannotBeWrittenIsReadAsItStands) {
    {
        auto s = SqlitePreferenceStore::Open(path);
        s->SetInt("coins", 10);
        s->SetString("name", "حرف");
        ASSERT_TRUE(s->Save());
    }
    const std::string before = ReadAll(path);
    std::filesystem::create_directory(path + "-wal");
    auto s = SqlitePreferenceStore::Open(path);
    EXPECT_TRUE(Log::Contains("cannot be written"));
    EXPECT_EQ(s->GetInt("coins"), 10);
    EXPECT_EQ(s->GetString("name"), "حرف");
    s->SetInt("coins", 12);
    EXPECT_FALSE(s->Save());
    EXPECT_EQ(ReadAll(path), before);
    EXPECT_TRUE(s->damagedCopy().empty());
}

// Taken away while the game runs (the file alone, with its folder, or something else put in its
// place): the next save writes every value into a new file, instead of saving into one no later
// start can open; what stood in its place is kept aside.
TEST_F(SqliteStoreTest, AFileTakenAwayWhileOpenIsWrittenAgainWhole) {
    enum class Gone { File, Folder, Replaced };
    for (const Gone gone : {Gone::File, Gone::Folder, Gone::Replaced}) {
        SCOPED_TRACE(static_cast<int>(gone));
        const std::string name = "data" + std::to_string(static_cast<int>(gone));
        const std::string file = dir.File(name + "/prefs.sqlite");
        auto s = SqlitePreferenceStore::Open(file);
        s->SetInt("coins", 10);
        s->SetString("name", "حرف");
        ASSERT_TRUE(s->Save());
        std::filesystem::remove_all(gone == Gone::Folder ? dir.File(name) : file);
        if (gone == Gone::Replaced) WriteAll(file, "not a database");
        s->SetInt("level", 3);
        EXPECT_TRUE(s->Save());
        EXPECT_TRUE(Log::Contains("writing it again"));
        s.reset();
        auto reopened = SqlitePreferenceStore::Open(file);
        EXPECT_EQ(reopened->GetInt("coins"), 10);
        EXPECT_EQ(reopened->GetString("name"), "حرف");
        EXPECT_EQ(reopened->GetInt("level"), 3);
        if (gone == Gone::Replaced) {
            EXPECT_EQ(ReadAll(file + ".damaged"), "not a database");
        }
    }
}

TEST_F(SqliteStoreTest, InstanceOpensTheFileInTheDataFolderAndSavesOnQuit) {
    Paths::SetPersistentDataPath(dir.path());
    // Drops any store left by an earlier test, so the next Instance call opens one in the folder
    // just set.
    PreferenceStore::SetInstance(nullptr);
    PreferenceStore::Instance().SetInt("coins", 42);
    PreferenceStore::SaveInstance();
    // Lets go of the shared store first, so the value read next comes from the file and not from
    // its memory.
    PreferenceStore::SetInstance(nullptr);
    EXPECT_EQ(SqlitePreferenceStore::Open(dir.File(PreferenceStore::FileName()))->GetInt("coins"),
              42);
    PreferenceStore::SaveInstance();  // with no store open: nothing to do, nothing created
    // Instance opens the file again on demand and finds the saved 42.
    EXPECT_EQ(PreferenceStore::Instance().GetInt("coins"), 42);
    // Leaves no shared store behind that points into this test's temporary folder.
    PreferenceStore::SetInstance(nullptr);
}

TEST_F(SqliteStoreTest, AStoreOpenedAheadIsTheInstanceOnceFirstWanted) {
    Paths::SetPersistentDataPath(dir.path());
    {
        auto saved = SqlitePreferenceStore::Open(path);
        saved->SetInt("coins", 7);
        ASSERT_TRUE(saved->Save());
    }
    PreferenceStore::SetInstance(nullptr);
    PreferenceStore::OpenAhead();
    PreferenceStore::OpenAhead();  // one opening at a time
    EXPECT_EQ(PreferenceStore::Instance().GetInt("coins"), 7);
    PreferenceStore::OpenAhead();  // one is open: nothing more
    PreferenceStore::Instance().SetInt("coins", 8);
    EXPECT_TRUE(PreferenceStore::SaveInstance());
    PreferenceStore::SetInstance(nullptr);
    EXPECT_EQ(SqlitePreferenceStore::Open(path)->GetInt("coins"), 8);

    // A store installed meanwhile wins; the one opened ahead is closed, its lock let go.
    PreferenceStore::OpenAhead();
    PreferenceStore::SetInstance(std::make_unique<MemoryPreferenceStore>());
    EXPECT_EQ(PreferenceStore::Instance().GetInt("coins"), 0);
    EXPECT_FALSE(SqlitePreferenceStore::Open(path)->heldElsewhere());

    // A quit before anything asked: the save waits for the opening and writes nothing.
    PreferenceStore::SetInstance(nullptr);
    PreferenceStore::OpenAhead();
    EXPECT_TRUE(PreferenceStore::SaveInstance());
    PreferenceStore::SetInstance(nullptr);
    EXPECT_EQ(SqlitePreferenceStore::Open(path)->GetInt("coins"), 8);
}
}  // namespace
}  // namespace engine
