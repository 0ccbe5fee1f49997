/*
 * Checks how a result row becomes a record: values reach fields by column name, and a field whose
 * column is absent or null keeps its default. Two tests read the first row of a small in-memory
 * table through First, one maps selected literals to another record type, and the last checks how
 * statement parameters are bound.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "data/DIC.h"
#include "data/GameLevels.h"
#include "data/RecordMapper.h"
#include "data/Statement.h"

namespace {

// A private in-memory database whose second row holds nulls in text and integer columns. Tests
// declare it before their statements, so it is destroyed after them and the connection closes
// last.
struct Db {
    Db() {
        sqlite3_open(":memory:", &db);
        sqlite3_exec(db,
                     "create table GameLevels (field1 integer, field2 integer, field3 integer, "
                     "field4 integer, field5 text, field6 text, field7 text, field8 integer, "
                     "field9 text);"
                     "insert into GameLevels values (1, 2, 3, 4, 'e', 'ب ت', 'تب', 8, 'تَبَ');"
                     "insert into GameLevels values (1, 2, 5, 4, null, null, 'بت', null, null);",
                     nullptr, nullptr, nullptr);
    }
    ~Db() { sqlite3_close(db); }
    sqlite3* db = nullptr;
};

GameLevels First(sqlite3* db, const char* sql) {
    Statement s(db, sql, {});
    // EXPECT rather than ASSERT, because ASSERT returns without a value and this function has to
    // return a record.
    EXPECT_TRUE(s.Step());
    return MapRow<GameLevels>(s);
}

}  // namespace

TEST(RecordMapper, EveryColumnByName) {
    Db d;
    GameLevels r = First(d.db, "select * from GameLevels");
    EXPECT_EQ(r.field1, 1);
    EXPECT_EQ(r.field2, 2);
    EXPECT_EQ(r.field3, 3);
    EXPECT_EQ(r.field4, 4);
    EXPECT_EQ(r.field5, "e");
    EXPECT_EQ(r.field6, "ب ت");
    EXPECT_EQ(r.field7, "تب");
    EXPECT_EQ(r.field8, 8);
    EXPECT_EQ(r.field9, "تَبَ");
}

TEST(RecordMapper, FewerColumnsLeaveDefaults) {
    Db d;
    // Column order does not matter; unknown and aggregate columns are skipped.
    GameLevels r = First(d.db, "select field7, 7 as other, field3 from GameLevels");
    EXPECT_EQ(r.field3, 3);
    EXPECT_EQ(r.field7, "تب");
    EXPECT_EQ(r.field1, 0);
    EXPECT_EQ(r.field8, 0);
    EXPECT_EQ(r.field6, "");
    EXPECT_EQ(r.field9, "");

    // SQLite takes the plain column from the row that holds the maximum, so field3 is 5 and not 3;
    // the max(field3) column matches no field name.
    GameLevels top = First(d.db, "select distinct(field3),max(field3) from GameLevels");
    EXPECT_EQ(top.field3, 5);

    GameLevels nulls = First(d.db, "select * from GameLevels where field3 = 5");
    EXPECT_EQ(nulls.field5, "");
    EXPECT_EQ(nulls.field8, 0);
    EXPECT_EQ(nulls.field7, "بت");
}

TEST(RecordMapper, SameMapperForEveryRecord) {
    Db d;
    Statement s(d.db, "select 'كلمة' as field1, 'مَعْنَى' as field3", {});
    ASSERT_TRUE(s.Step());
    DIC r = MapRow<DIC>(s);
    EXPECT_EQ(r.field1, "كلمة");
    EXPECT_EQ(r.field2, "");
    EXPECT_EQ(r.field3, "مَعْنَى");
}

TEST(RecordMapper, ParametersBindInOrderByType) {
    Db d;
    // typeof shows the type that was really bound. Reading the 7 back with Int would also succeed
    // had it been bound as text, hence the second statement below.
    Statement s(d.db, "select ?, typeof(?), ?", {7, std::string_view("٧"), std::string_view("x")});
    ASSERT_TRUE(s.Step());
    EXPECT_EQ(s.Int(0), 7);
    EXPECT_EQ(s.Text(1), "text");
    EXPECT_EQ(s.Text(2), "x");
    Statement t(d.db, "select typeof(?)", {7});
    ASSERT_TRUE(t.Step());
    EXPECT_EQ(t.Text(0), "integer");
}
