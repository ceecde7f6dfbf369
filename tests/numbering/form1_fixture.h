#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "db_operation.h"
#include "form1.h"
#include "recording_services.h"
#include "temp_database.h"

// A shown main window over a private copy of the voucher database, opened as start-up opens
// it, with the desktop seam recorded.
class Form1Fixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Makes `failing` fail whenever the engine runs it; records every operation run.
    void failOn(std::vector<DbOperation> failing);
    bool ran(DbOperation operation) const;

    // The numbers stored in Tabela, in the order they were stored.
    std::vector<std::string> storedNumbers() const;
    // The texts of the rows of List1, top first.
    std::vector<QString> listedNumbers() const;

    static RecordingServices::Message critical(const char* title, const char* text);

    TempDatabase database;
    RecordingServices services;
    std::unique_ptr<Form1> form;
    std::vector<DbOperation> operationsRun;
};
