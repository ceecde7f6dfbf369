#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "form1.h"
#include "recording_services.h"
#include "temp_database.h"

struct sqlite3;

// A shown main window over a private copy of the voucher database, opened as start-up opens
// it, with the desktop seam recorded.
class Form1Fixture : public ::testing::Test {
public:
    // The steps of a stored-query run that another program or the file itself can make fail.
    enum class Step { Begin, Execute, Commit };

protected:
    void SetUp() override;
    void TearDown() override;

    // Real faults for the stored-query procedures, each lasting until endFaults(). Another
    // program holding the write lock makes beginning a transaction fail; one that is reading
    // makes the commit fail; a trigger makes running Ins_tabela or Del_tabela fail.
    void holdWriteLock();
    void holdReadLock();
    void refuseInserts(const std::string& condition = "1");
    void refuseDeletes();
    // No file makes SQLite's rollback fail: a probe linked into the tests refuses it.
    void refuseRollbacks();
    // Makes that step of every stored-query run fail, by one of the means above.
    void failAt(Step step);
    void endFaults();

    // True while the engine's connection to the file is inside a transaction.
    bool transactionOpen() const;
    // The numbers stored in Tabela, in the order they were stored.
    std::vector<std::string> storedNumbers() const;
    // The texts of the rows of List1, top first.
    std::vector<QString> listedNumbers() const;

    static RecordingServices::Message critical(const char* title, const char* text);

    TempDatabase database;
    RecordingServices services;
    std::unique_ptr<Form1> form;

private:
    sqlite3* engineConnection_ = nullptr;
    sqlite3* otherProgram_ = nullptr;
    bool triggersMade_ = false;
};
