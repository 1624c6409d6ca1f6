#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace vq::standin {

/// A parameter of a statement, or a column of a row. A NULL reads as 0.
class Cell {
public:
    Cell(int64_t value) : m_value(value) {}
    Cell(int value) : m_value(int64_t{value}) {}
    Cell(double value) : m_value(value) {}
    Cell(std::string value) : m_value(std::move(value)) {}

    int64_t whole() const { return std::get<int64_t>(m_value); }
    int integer() const { return static_cast<int>(whole()); }
    double real() const { return std::get<double>(m_value); }
    const std::string& text() const { return std::get<std::string>(m_value); }

private:
    friend class Database;

    std::variant<int64_t, double, std::string> m_value;
};

using Row = std::vector<Cell>;

/// The SQLite file. Statements are fixed texts, and every value is a bound parameter. A failure throws.
class Database {
public:
    explicit Database(const std::string& path);

    std::vector<Row> run(const char* statement, std::initializer_list<Cell> parameters = {});
    int lastInsertedId() const;
    bool isInTransaction() const;

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    sqlite3_stmt* prepared(const char* statement);
    void bind(sqlite3_stmt* statement, int index, const Cell& cell);
    [[noreturn]] void fail() const;

    std::unique_ptr<sqlite3, Closer> m_connection;
    std::map<std::string, std::unique_ptr<sqlite3_stmt, Closer>, std::less<>> m_statements;
};

/// Undoes everything written during its life unless it is committed. Transactions nest.
class Transaction {
public:
    explicit Transaction(Database& database);
    Transaction(const Transaction&) = delete;
    ~Transaction();

    void commit();

private:
    Database& m_database;
    bool m_isNested;
    bool m_committed = false;
};

} // namespace vq::standin
