/*
 * Runs SQL on one SQLite connection and copies the results into rows of cells, with nested
 * transactions on top. Each text is prepared once and then reused, so `run` binds, steps and
 * resets a statement that stays in the map. `Transaction` sends its own commands through `run`
 * too.
 */
#include "standin/server/rules/Database.h"

#include <cstdio>
#include <sqlite3.h>
#include <stdexcept>

namespace vq::standin {
namespace {

constexpr int BUSY_MILLISECONDS = 2000;

Cell readColumn(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_FLOAT:
        return sqlite3_column_double(statement, column);
    case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return std::string(text, sqlite3_column_bytes(statement, column));
    }
    default:
        // NULL lands here as well and becomes the whole number 0, so `Cell::real` throws on a NULL
        // even in a REAL column.
        return static_cast<int64_t>(sqlite3_column_int64(statement, column));
    }
}

Row readRow(sqlite3_stmt* statement) {
    Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column)
        row.push_back(readColumn(statement, column));
    return row;
}

} // namespace

// SQLite refuses to close a connection that still has statements. `m_statements` is declared after
// `m_connection` and therefore destroyed first; keep that order.
void Database::Closer::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

void Database::Closer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Database::Database(const std::string& path) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(path.c_str(), &connection);
    // Owned before the check, because a failed open usually still yields a connection, which
    // `fail` reads the message from and which must be closed.
    m_connection.reset(connection);
    if (result != SQLITE_OK)
        fail();
    sqlite3_busy_timeout(connection, BUSY_MILLISECONDS);
    // A commit survives the death of the program, yet a poll does not wait for the disk.
    run("PRAGMA journal_mode = WAL");
    run("PRAGMA synchronous = NORMAL");
    // SQLite leaves this off by default for each connection, and without it ON DELETE CASCADE does
    // nothing.
    run("PRAGMA foreign_keys = ON");
}

std::vector<Row> Database::run(const char* text, std::initializer_list<Cell> parameters) {
    sqlite3_stmt* statement = prepared(text);
    int index = 0;
    // A reset keeps the old bindings, so a call must pass a value for each placeholder, or the one
    // from the previous call is used again.
    for (const Cell& parameter : parameters)
        bind(statement, ++index, parameter);

    std::vector<Row> rows;
    while (sqlite3_step(statement) == SQLITE_ROW)
        rows.push_back(readRow(statement));
    // The loop ends on an error just as it does on the last row. The reset repeats the error of
    // the last step, so this one check covers both.
    if (sqlite3_reset(statement) != SQLITE_OK)
        fail();
    return rows;
}

int Database::lastInsertedId() const {
    return static_cast<int>(sqlite3_last_insert_rowid(m_connection.get()));
}

bool Database::isInTransaction() const {
    return !sqlite3_get_autocommit(m_connection.get());
}

sqlite3_stmt* Database::prepared(const char* text) {
    const auto known = m_statements.find(text);
    if (known != m_statements.end())
        return known->second.get();
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(m_connection.get(), text, -1, &statement, nullptr) != SQLITE_OK)
        fail();
    m_statements[text].reset(statement);
    return statement;
}

void Database::bind(sqlite3_stmt* statement, int index, const Cell& cell) {
    int result = SQLITE_OK;
    // SQLITE_TRANSIENT makes SQLite copy the text, since the binding outlives the caller's cell.
    if (const auto* text = std::get_if<std::string>(&cell.m_value))
        result = sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    else if (const auto* real = std::get_if<double>(&cell.m_value))
        result = sqlite3_bind_double(statement, index, *real);
    else
        result = sqlite3_bind_int64(statement, index, cell.whole());
    if (result != SQLITE_OK)
        fail();
}

void Database::fail() const {
    throw std::runtime_error(std::string("Database error: ") + sqlite3_errmsg(m_connection.get()));
}

// The outermost one takes the write lock at once: only then does SQLite wait for another program that shares the file.
Transaction::Transaction(Database& database) : m_database(database), m_isNested(database.isInTransaction()) {
    // Savepoints may share a name: SQLite picks the innermost one.
    m_database.run(m_isNested ? "SAVEPOINT work" : "BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    if (m_committed)
        return;
    try {
        // ROLLBACK TO undoes the work but leaves the savepoint open, hence the RELEASE after it.
        m_database.run(m_isNested ? "ROLLBACK TO work" : "ROLLBACK");
        if (m_isNested)
            m_database.run("RELEASE work");
    } catch (const std::exception& error) {
        // After some failures, such as a full disk, SQLite has rolled back by itself.
        std::fprintf(stderr, "%s\n", error.what());
    }
}

void Transaction::commit() {
    m_database.run(m_isNested ? "RELEASE work" : "COMMIT");
    // Set only after success, so that a COMMIT that throws is still rolled back by the destructor.
    m_committed = true;
}

} // namespace vq::standin
