#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QFile>

#include "qstring_printer.h"
#include "record_source.h"
#include "report_document.h"
#include "test_layouts.h"
#include "voucher_file.h"

namespace {

DataControl dataControl(const QString& database, const QString& query) {
    return DataControl{
        .name = QStringLiteral("Data1"), .DatabaseName = database, .RecordSource = query};
}

// The voucher file's rows carry texts in every column; only the column a field names is kept.
TEST(RecordSource, ReadsThePrintQueryWhileTheProgramsConnectionHoldsTheFile) {
    const VoucherFile file({3, 1, 2});
    sqlite3* program = nullptr;
    ASSERT_EQ(sqlite3_open(file.path().toUtf8().constData(), &program), SQLITE_OK);
    ASSERT_EQ(
        sqlite3_exec(program, "BEGIN; SELECT count(*) FROM Tabela;", nullptr, nullptr, nullptr),
        SQLITE_OK);

    const RecordSet records = readRecordSource(dataControl(file.path(), kPrintQuery),
                                               {QStringLiteral("num"), QStringLiteral("NUM")});

    EXPECT_EQ(records.columnNames(), QStringList({"Num"}));
    ASSERT_EQ(records.rowCount(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(records.value(i, records.columnIndex(QStringLiteral("num"))),
                  QVariant::fromValue<qint64>(static_cast<qint64>(i + 1)));
    }
    sqlite3_exec(program, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(program);
}

// A column starts as whole numbers; a value of another kind must not change those before it.
TEST(RecordSource, EveryKindOfValueReadsBackAsItWas) {
    const VoucherFile file({});
    const RecordSet records =
        readRecordSource(dataControl(file.path(),
                                     "SELECT column1 AS Valor, 0 AS Outro "
                                     "FROM (VALUES (7), (-5), (2.5), ('007'), (NULL), (8))"),
                         {QStringLiteral("valor")});

    const std::vector<QVariant> expected{QVariant::fromValue<qint64>(7),
                                         QVariant::fromValue<qint64>(-5),
                                         QVariant(2.5),
                                         QVariant(QStringLiteral("007")),
                                         QVariant(),
                                         QVariant::fromValue<qint64>(8)};
    ASSERT_EQ(records.rowCount(), expected.size());
    for (std::size_t row = 0; row < expected.size(); ++row) {
        const QVariant value = records.value(row, 0);
        EXPECT_EQ(value.typeId(), expected[row].typeId()) << "row " << row;
        EXPECT_EQ(value, expected[row]) << "row " << row;
    }
}

// A field or a grouping binds its column whatever its case; a field bound to a text column
// prints that text, and the grouping still breaks pages.
TEST(RecordSource, TheDocumentKeepsWhatItsFieldsAndGroupsName) {
    const VoucherFile file({4, 4, 5});
    LayoutDefinition layout = pagePerNumberLayout();
    layout.sections[1].groupField = QStringLiteral("NUM");
    layout.sections[1].controls.push_back(Field{.name = QStringLiteral("Texto"),
                                                .box = {0_tw, 7000_tw, 3000_tw, 400_tw},
                                                .dataField = QStringLiteral("texto4")});

    const ReportDocument document(layout, dataControl(file.path(), kPrintQuery));

    ASSERT_EQ(document.pageCount(), 2) << document.notice().toStdString();
    std::vector<QString> lines;
    for (const DisplayItem& item : document.page(0)) {
        if (const auto* text = std::get_if<TextItem>(&item)) {
            for (const TextLine& line : text->lines) {
                lines.push_back(line.text);
            }
        }
    }
    EXPECT_NE(std::find(lines.begin(), lines.end(), QStringLiteral("DIA")), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), QStringLiteral("004")), lines.end());
}

struct Failure {
    const char* name;
    friend void PrintTo(const Failure& c, std::ostream* out) { *out << c.name; }
    QString database;  // "{file}" stands for a good voucher file, "{text}" for a text file
    QString query;
    QString messageStart;
    QString detail;
    QStringList columns = {QStringLiteral("num")};  // the columns a layout binds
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
        readRecordSource(dataControl(database, GetParam().query), GetParam().columns);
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
                      Failure{"WritingQuery",
                              "{file}",
                              "DELETE FROM Tabela",
                              "Não foi possível executar a consulta",
                              "readonly",
                              {}},
                      Failure{"NoColumnOfTheName",
                              "{file}",
                              kPrintQuery,
                              "A fonte de dados do relatório não tem a coluna \"Numero\"",
                              "",
                              {QStringLiteral("num"), QStringLiteral("Numero")}}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
