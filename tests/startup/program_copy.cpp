#include "program_copy.h"

#include <gtest/gtest.h>

#include <QFile>

ProgramCopy::ProgramCopy(bool withDatabase) {
    EXPECT_TRUE(QFile::copy(QStringLiteral(PROGRAM_PATH), dir_.filePath("cartelas")));
    if (withDatabase) {
        EXPECT_TRUE(QFile::copy(QStringLiteral(VOUCHER_DATABASE_TEMPLATE), databasePath()));
        QFile::setPermissions(databasePath(), QFile::ReadOwner | QFile::WriteOwner);
    }
}

std::unique_ptr<QProcess> ProgramCopy::start() const {
    auto process = std::make_unique<QProcess>();
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    process->setProcessEnvironment(environment);
    process->setWorkingDirectory(elsewhere_.path());
    process->start(dir_.filePath("cartelas"), {});
    EXPECT_TRUE(process->waitForStarted());
    return process;
}

bool staysUp(QProcess& process) {
    return !process.waitForFinished(1500);
}
