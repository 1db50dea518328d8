/*
 * Keeps one SQLite connection, brings its schema up to date on opening, and runs prepared
 * statements with bound values. The query methods all go through Execute, which throws a
 * std::runtime_error on failure, so callers need not check for errors. A Transaction holds the
 * write lock from its construction and rolls back on destruction unless Commit succeeded.
 */
#include "server/base/Database.h"

#include "server/base/Files.h"

#include <QFile>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace Server {
namespace {

[[noreturn]] void Fail(const QSqlDatabase& connection, const QString& reason) {
    throw std::runtime_error(QString("Database %1: %2").arg(connection.databaseName(), reason).toStdString());
}

QString MigrationFile(qint64 version) {
    return QString(":/server/schema/%1.sql").arg(version);
}

// Comments go first, so a semicolon inside one does not split a statement, and trimming keeps the
// last line break from becoming a statement of its own. The cutting knows no SQL: a schema script
// must not have "--" or ";" inside a string or a trigger body.
QStringList Statements(const QString& file) {
    const QString script = QString::fromUtf8(ReadFile(file)).remove(QRegularExpression("--[^\n]*"));
    return script.trimmed().split(';', Qt::SkipEmptyParts);
}

} // namespace

// The name must match exactly, including case. An unknown column stops a debug build and gives an
// invalid QVariant otherwise.
QVariant Row::Value(const char* column) const {
    const QLatin1StringView name(column);
    for (qsizetype index = 0; index < _columns->size(); ++index) {
        if (_columns->at(index) == name)
            return _values[index];
    }
    Q_ASSERT_X(false, "Row::Value", column);
    return {};
}

// Qt replaces a connection that is added under a name already in use, so each Database gets a
// unique one.
Database::Database(const QString& path)
    : _name{QUuid::createUuid().toString()}, _connection(QSqlDatabase::addDatabase("QSQLITE", _name.Text)) {
    _connection.setDatabaseName(path);
    if (!_connection.open())
        Fail(_connection, _connection.lastError().text());
    // Both settings must precede the transaction below: SQLite cannot switch to WAL inside one and
    // ignores a change of foreign_keys there.
    Run("PRAGMA journal_mode = WAL");
    Run("PRAGMA foreign_keys = ON");
    Transact([this] { Migrate(); });
}

int Database::Run(const char* sql, Values values) {
    return Execute(sql, values).numRowsAffected();
}

int Database::Insert(const char* sql, Values values) {
    return Execute(sql, values).lastInsertId().toInt();
}

std::vector<Row> Database::All(const char* sql, Values values) {
    std::vector<Row> rows;
    std::shared_ptr<const QStringList> columns;
    for (QSqlQuery query = Execute(sql, values); query.next();)
        rows.push_back(Current(query, columns));
    return rows;
}

std::optional<Row> Database::First(const char* sql, Values values) {
    QSqlQuery query = Execute(sql, values);
    std::shared_ptr<const QStringList> columns;
    return query.next() ? std::optional(Current(query, columns)) : std::nullopt;
}

// Gives 0 also when there is no row or the value is NULL, as for MAX over no rows; use First where
// that must be told from a real 0.
qint64 Database::Number(const char* sql, Values values) {
    QSqlQuery query = Execute(sql, values);
    return query.next() ? query.value(0).toLongLong() : 0;
}

QSqlQuery Database::Execute(const char* sql, Values values) {
    QSqlQuery query(_connection);
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        Fail(_connection, query.lastError().text());
    // Qt would store a string that was never assigned as NULL.
    for (const QVariant& value : values)
        query.addBindValue(value == QVariant(QString()) ? QVariant(QString("")) : value);
    if (!query.exec())
        Fail(_connection, query.lastError().text());
    return query;
}

// The first row fills in the column names, and the later rows of the same query share them.
Row Database::Current(const QSqlQuery& query, std::shared_ptr<const QStringList>& columns) {
    if (!columns) {
        const QSqlRecord record = query.record();
        QStringList names;
        for (int index = 0; index < record.count(); ++index)
            names << record.fieldName(index);
        columns = std::make_shared<const QStringList>(std::move(names));
    }
    std::vector<QVariant> values;
    values.reserve(columns->size());
    for (int index = 0; index < columns->size(); ++index)
        values.push_back(query.value(index));
    return {columns, std::move(values)};
}

// Scripts are numbered without gaps: at version 2, with 3.sql and 4.sql present, both run, and the
// missing 5.sql ends the loop. A new database has version 0, for which no script is expected.
void Database::Migrate() {
    qint64 version = Number("PRAGMA user_version");
    if (version > 0 && !QFile::exists(MigrationFile(version)))
        Fail(_connection, "it was written by a newer version of the server");
    while (QFile::exists(MigrationFile(++version))) {
        for (const QString& statement : Statements(MigrationFile(version)))
            Run(qUtf8Printable(statement));
        Run(qUtf8Printable(QString("PRAGMA user_version = %1").arg(version)));
    }
}

// The write lock is taken at once: the operator's commands use the file while the server runs, and a
// transaction that began by reading could not wait for them later.
Database::Transaction::Transaction(Database& database) : _database(database) {
    _database.Run("BEGIN IMMEDIATE");
}

Database::Transaction::~Transaction() {
    if (!_committed)
        _database._connection.rollback();
}

void Database::Transaction::Commit() {
    _database.Run("COMMIT");
    // Set only after COMMIT went through; if that throws, the destructor still rolls back.
    _committed = true;
}

} // namespace Server
