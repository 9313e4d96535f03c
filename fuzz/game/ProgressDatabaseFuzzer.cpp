// libFuzzer entry: any bytes as the progress database file: the start-up check names it
// usable or not, and the game's queries run on it or throw the wrapper's one exception type.
#include "Classes/db/ProgressRepair.hpp"
#include "Classes/db/SQLiteDatabase.hpp"
#include "Classes/db/SQLiteException.hpp"
#include "Classes/db/SQLiteStatement.hpp"
#include "fuzz/support/FuzzFiles.hpp"

#include <cstddef>
#include <cstdint>
#include <sqlite3.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzzfiles::write("progress.sqlite", data, size);
    ProgressRepair::check(path);
    try {
        SQLiteDatabase database(path, SQLITE_OPEN_READWRITE);
        SQLiteStatement statement(database);
        try {
            statement.prepare("select * from hidden_objects");
            while (statement.fetchRow()) {
                statement.getColumnInt("h_id");
                statement.getColumnInt("h_active");
            }
            statement.release();
        } catch (const SQLiteException&) {
            statement.release();
        }
        try {
            statement.aggregateResult("select count(h_id) from hidden_objects where h_active=1");
            statement.execute("insert into hidden_objects(h_id, h_active) values(7, 1)");
        } catch (const SQLiteException&) {
        }
    } catch (const SQLiteException&) {
    }
    return 0;
}
