#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>

#include "program_copy.h"

namespace {

QByteArray fingerprint(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

void stop(QProcess& process) {
    process.kill();
    process.waitForFinished();
}

}  // namespace

TEST(Startup, RunsFromAnotherWorkingFolderWithTheDatabaseBesideTheProgram) {
    ProgramCopy program;
    auto process = program.start();
    EXPECT_TRUE(staysUp(*process)) << process->readAllStandardError().toStdString();
    stop(*process);
}

TEST(Startup, EndsAtOnceWithoutTheDatabase) {
    ProgramCopy program(false);
    auto process = program.start();
    EXPECT_FALSE(staysUp(*process));
    EXPECT_EQ(process->exitStatus(), QProcess::NormalExit);
    EXPECT_NE(process->exitCode(), 0);
}

TEST(Startup, EndsAtOnceWhenTheDatabaseIsNoDatabase) {
    ProgramCopy program(false);
    QFile file(program.databasePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(8192, 'R'));
    file.close();
    auto process = program.start();
    EXPECT_FALSE(staysUp(*process));
    EXPECT_NE(process->exitCode(), 0);
}

TEST(Startup, ASecondInstanceEndsAtOnceAndTouchesNothing) {
    ProgramCopy program;
    auto first = program.start();
    ASSERT_TRUE(staysUp(*first));

    // With the database moved away, only a start that never reaches the database ends well.
    const QByteArray before = fingerprint(program.databasePath());
    ASSERT_TRUE(QFile::rename(program.databasePath(), program.databasePath() + ".away"));
    auto second = program.start();
    EXPECT_FALSE(staysUp(*second));
    EXPECT_EQ(second->exitCode(), 0) << "the second instance went on to the database";
    EXPECT_FALSE(QFile::exists(program.databasePath()));
    EXPECT_EQ(fingerprint(program.databasePath() + ".away"), before);

    EXPECT_TRUE(staysUp(*first)) << "the first instance was disturbed";
    stop(*first);
}

TEST(Startup, ACrashedInstanceDoesNotBlockTheNext) {
    ProgramCopy program;
    auto crashed = program.start();
    ASSERT_TRUE(staysUp(*crashed));
    stop(*crashed);  // SIGKILL: no clean-up of any kind runs

    auto next = program.start();
    EXPECT_TRUE(staysUp(*next));
    stop(*next);
}
