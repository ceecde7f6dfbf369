#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QFile>

#include "qstring_printer.h"
#include "record_source.h"
#include "voucher_file.h"

namespace {

DataControl dataControl(const QString& database, const QString& query) {
    return DataControl{
        .name = QStringLiteral("Data1"), .DatabaseName = database, .RecordSource = query};
}

TEST(RecordSource, ReadsThePrintQueryWhileTheProgramsConnectionHoldsTheFile) {
    const VoucherFile file({3, 1, 2});
    sqlite3* program = nullptr;
    ASSERT_EQ(sqlite3_open(file.path().toUtf8().constData(), &program), SQLITE_OK);
    ASSERT_EQ(
        sqlite3_exec(program, "BEGIN; SELECT count(*) FROM Tabela;", nullptr, nullptr, nullptr),
        SQLITE_OK);

    const RecordSet records = readRecordSource(dataControl(file.path(), kPrintQuery));

    EXPECT_EQ(records.columns, QStringList({"Num", "Texto1", "Texto2", "Texto3", "Texto4"}));
    ASSERT_EQ(records.rows.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(records.rows[i][records.columnIndex(QStringLiteral("num"))].toLongLong(),
                  static_cast<long long>(i + 1));
        EXPECT_EQ(records.rows[i][1].toString(), QStringLiteral("PREFEITURA"));
    }
    sqlite3_exec(program, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(program);
}

TEST(RecordSource, AColumnNoneOfTheRowsHasIsAFailure) {
    const VoucherFile file({1});
    const RecordSet records = readRecordSource(dataControl(file.path(), kPrintQuery));
    EXPECT_THROW(records.columnIndex(QStringLiteral("Numero")), DataSourceError);
}

struct Failure {
    const char* name;
    friend void PrintTo(const Failure& c, std::ostream* out) { *out << c.name; }
    QString database;  // "{file}" stands for a good voucher file, "{text}" for a text file
    QString query;
    QString messageStart;
    QString detail;
};

class RecordSourceFailure : public ::testing::TestWithParam<Failure> {};

TEST_P(RecordSourceFailure, TellsTheOperatorWhatFailed) {
    const VoucherFile file({1});
    const QString textFile = file.path() + QStringLiteral(".txt");
    QFile text(textFile);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write(QByteArray(4096, 'x'));
    text.close();
    QString database = GetParam().database;
    database.replace(QStringLiteral("{file}"), file.path())
        .replace(QStringLiteral("{text}"), textFile);

    try {
        readRecordSource(dataControl(database, GetParam().query));
        FAIL() << "no failure";
    } catch (const DataSourceError& error) {
        EXPECT_TRUE(error.message().startsWith(GetParam().messageStart)) << error.what();
        EXPECT_TRUE(error.message().contains(GetParam().detail)) << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RecordSourceFailure,
    ::testing::Values(Failure{"MissingFile", "/nonexistent/Rifa.mdb", kPrintQuery,
                              "Não foi possível abrir o banco de dados \"/nonexistent/Rifa.mdb\"",
                              "unable to open"},
                      Failure{"NotADatabase", "{text}", kPrintQuery,
                              "Não foi possível abrir o banco de dados", "not a database"},
                      Failure{"NoDatabaseNamed", "", kPrintQuery, "Nenhum banco de dados", ""},
                      Failure{"MissingTable", "{file}", "SELECT Num FROM Vales",
                              "Não foi possível executar a consulta", "no such table: Vales"},
                      Failure{"NoQuery", "{file}", "", "Nenhuma consulta", ""},
                      // The report's own connection is read-only: a query that writes cannot run.
                      Failure{"WritingQuery", "{file}", "DELETE FROM Tabela",
                              "Não foi possível executar a consulta", "readonly"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
