#pragma once

#include <QSqlDatabase>
#include <QSqlRecord>
#include <QVariant>

#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

class QSqlQuery;

namespace Server {

/// One row of a query's result, read by column name.
class Row {
public:
    /// The names are shared by the rows of one result, so that a long list costs one copy of them.
    Row(std::shared_ptr<const QStringList> columns, std::vector<QVariant> values)
        : _columns(std::move(columns)), _values(std::move(values)) {}

    int Int(const char* column) const { return Value(column).toInt(); }
    qint64 Long(const char* column) const { return Value(column).toLongLong(); }
    QString Text(const char* column) const { return Value(column).toString(); }
    QByteArray Bytes(const char* column) const { return Value(column).toByteArray(); }

private:
    /// The first column of that name.
    QVariant Value(const char* column) const;

    std::shared_ptr<const QStringList> _columns;
    std::vector<QVariant> _values;
};

/// A connection to the server's SQLite file, for use on the thread that opened it. Statements are
/// literals and values are bound to their question marks. Any failure throws std::runtime_error.
class Database {
public:
    using Values = std::initializer_list<QVariant>;

    /// Opens or creates the file and brings its tables up to date.
    explicit Database(const QString& path);
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    /// Gives the number of rows changed.
    int Run(const char* sql, Values values = {});
    /// Gives the id of the new row.
    int Insert(const char* sql, Values values);
    std::vector<Row> All(const char* sql, Values values = {});
    std::optional<Row> First(const char* sql, Values values = {});
    /// The first column of the first row; 0 when there is none.
    qint64 Number(const char* sql, Values values = {});

    /// Commits all that `work` changes, or nothing of it when it throws.
    template <typename Work>
    auto Transact(Work&& work) {
        Transaction transaction(*this);
        if constexpr (std::is_void_v<decltype(work())>) {
            work();
            transaction.Commit();
        } else {
            auto result = work();
            transaction.Commit();
            return result;
        }
    }

private:
    class Transaction {
    public:
        explicit Transaction(Database& database);
        ~Transaction();
        void Commit();

    private:
        Database& _database;
        bool _committed = false;
    };

    /// Qt keeps connections in a table by name, and wants the entry removed after the last handle.
    struct ConnectionName {
        ~ConnectionName() { QSqlDatabase::removeDatabase(Text); }
        QString Text;
    };

    QSqlQuery Execute(const char* sql, Values values);
    /// The row where the query stands.
    static Row Current(const QSqlQuery& query, std::shared_ptr<const QStringList>& columns);
    void Migrate();

    ConnectionName _name;
    QSqlDatabase _connection;
};

} // namespace Server
