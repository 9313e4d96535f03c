/*
 * Runs one statement object against a small temporary database while a second, independent
 * connection seeds the file and reads back what was stored. The fixture builds both connections
 * anew for each test, so rows written by one test never reach the next. Queries, writes and
 * failures all go through the shared statement, and the second connection also plays the rival
 * that holds a lock.
 */
#include "Classes/db/SQLiteDatabase.hpp"
#include "Classes/db/SQLiteException.hpp"
#include "Classes/db/SQLiteStatement.hpp"
#include "ProgressFile.hpp"

#include <functional>
#include <gtest/gtest.h>

namespace {

class SQLiteStatementTest : public ::testing::Test {
  protected:
    // The order of the members matters: mFile creates the file and its table before mDatabase
    // opens it, since that open asks for read and write but not for creation. Destruction runs
    // backwards, so the statement goes before its database.
    SQLiteStatementTest()
        : mFile(mDir.file("progress.sqlite"), true),
          mDatabase(mDir.file("progress.sqlite"), SQLITE_OPEN_READWRITE), mStatement(mDatabase) {
        mFile.exec("insert into hidden_objects values(1, 1), (2, 0);");
    }

    TempDir mDir;
    ProgressFile mFile;
    SQLiteDatabase mDatabase;
    SQLiteStatement mStatement;
};

} // namespace

TEST_F(SQLiteStatementTest, WalksRowsAndReadsColumnsByName) {
    mStatement.prepare("select * from hidden_objects order by h_id");
    std::vector<std::pair<int, int>> rows;
    while (mStatement.fetchRow()) {
        rows.emplace_back(mStatement.getColumnInt("h_id"), mStatement.getColumnInt("h_active"));
    }
    EXPECT_EQ(rows, (std::vector<std::pair<int, int>>{{1, 1}, {2, 0}}));
}

TEST_F(SQLiteStatementTest, AggregateGivesTheFirstColumnOfTheLastRow) {
    EXPECT_EQ(mStatement.aggregateResult("select count(h_id) from hidden_objects where h_active=1"),
              1.0);
    // The rows are 1 and then 2.5, so 2.5 shows that the later row wins; the 9s would show up if
    // the second column were read.
    EXPECT_EQ(mStatement.aggregateResult("select 1, 9 union all select 2.5, 9"), 2.5);
    // A query without rows gives 0.0 and does not throw.
    EXPECT_EQ(mStatement.aggregateResult("select 7 where 0"), 0.0);
}

TEST_F(SQLiteStatementTest, ExecuteRunsAWriteToTheEnd) {
    mStatement.execute("insert into hidden_objects values(3, 1)");
    mStatement.execute("update hidden_objects set h_active = 1 where h_id = 2");
    // Read through the other connection, which sees a write only once it is committed: a statement
    // not stepped to its end would leave the old rows here.
    EXPECT_EQ(mFile.rows(), (std::vector<std::string>{"1|1", "2|1", "3|1"}));
}

TEST_F(SQLiteStatementTest, EveryErrorThrowsTheOneExceptionType) {
    struct Case {
        const char* name;
        std::function<void(SQLiteStatement&)> run;
        int code;
    };
    const Case cases[] = {
        {"syntax", [](SQLiteStatement& s) { s.prepare("selec * from hidden_objects"); },
         SQLITE_ERROR},
        {"missing table", [](SQLiteStatement& s) { s.execute("select * from nowhere"); },
         SQLITE_ERROR},
        {"constraint on step",
         [](SQLiteStatement& s) { s.execute("insert into hidden_objects values(1, 1)"); },
         SQLITE_CONSTRAINT},
        {"missing column",
         [](SQLiteStatement& s) {
             s.prepare("select * from hidden_objects");
             s.fetchRow();
             s.getColumnInt("h_score");
         },
         SQLITE_ERROR},
        {"column past the end",
         [](SQLiteStatement& s) {
             // No row matches, so reading a column afterwards must fail instead of passing for a
             // value of 0.
             s.prepare("select * from hidden_objects where h_id = 99");
             s.fetchRow();
             s.getColumnInt("h_id");
         },
         SQLITE_MISUSE},
        {"fetch without a query", [](SQLiteStatement& s) { s.fetchRow(); }, SQLITE_MISUSE},
        {"empty text", [](SQLiteStatement& s) { s.execute("  "); }, SQLITE_MISUSE},
        {"aggregate of a missing table",
         [](SQLiteStatement& s) { s.aggregateResult("select count(*) from nowhere"); },
         SQLITE_ERROR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.run(mStatement);
            ADD_FAILURE() << "no exception";
        } catch (const SQLiteException& error) {
            // SQLite's extended codes keep the primary code in the low byte: a duplicate primary
            // key is 1555, and 1555 & 0xff is 19, SQLITE_CONSTRAINT.
            EXPECT_EQ(error.getCode() & 0xff, c.code) << error.what();
        }
        // The cases share one statement, and "fetch without a query" needs the query of the case
        // before it gone.
        mStatement.release();
    }
    // the statement stays usable after any error
    EXPECT_EQ(mStatement.aggregateResult("select count(*) from hidden_objects"), 2.0);
}

TEST_F(SQLiteStatementTest, WriteWhileAnotherConnectionLocksIsBusy) {
    mFile.exec("begin exclusive");
    try {
        mStatement.execute("insert into hidden_objects values(5, 1)");
        ADD_FAILURE() << "no exception";
    } catch (const SQLiteException& error) {
        EXPECT_EQ(error.getCode(), SQLITE_BUSY) << error.what();
    }
    // Ends the lock, so the same statement can now run the same insert that was refused.
    mFile.exec("commit");
    mStatement.execute("insert into hidden_objects values(5, 1)");
    EXPECT_EQ(mFile.rows().back(), "5|1");
}

TEST(SQLiteDatabase, OpeningAMissingFileForWritingThrowsAndCreatesNothing) {
    TempDir dir;
    EXPECT_THROW(SQLiteDatabase(dir.file("missing.sqlite"), SQLITE_OPEN_READWRITE),
                 SQLiteException);
    EXPECT_FALSE(std::filesystem::exists(dir.file("missing.sqlite")));
}
