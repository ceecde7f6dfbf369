#include "program_copy.h"

#include <gtest/gtest.h>
#include <sys/syscall.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace {

// The waits in which an idle event loop sits; some architectures have no plain poll.
bool isPollWait(long number) {
#ifdef SYS_poll
    if (number == SYS_poll) {
        return true;
    }
#endif
    return number == SYS_ppoll;
}

bool waitsInPoll(qint64 pid) {
    QFile syscall(QStringLiteral("/proc/%1/syscall").arg(pid));
    if (!syscall.open(QIODevice::ReadOnly)) {
        return false;
    }
    return isPollWait(syscall.readAll().split(' ').value(0).toLong());
}

}  // namespace

ProgramCopy::ProgramCopy(bool withDatabase) {
    EXPECT_TRUE(QFile::copy(QStringLiteral(PROGRAM_PATH), dir_.filePath("cartelas")));
    if (withDatabase) {
        EXPECT_TRUE(QFile::copy(QStringLiteral(VOUCHER_DATABASE_TEMPLATE), databasePath()));
        QFile::setPermissions(databasePath(), QFile::ReadOwner | QFile::WriteOwner);
    }
}

std::unique_ptr<QProcess> ProgramCopy::start(User user) const {
    auto process = std::make_unique<QProcess>();
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    process->setProcessEnvironment(environment);
    process->setWorkingDirectory(elsewhere_.path());
    if (user == User::Ordinary && geteuid() == 0) {
        // setpriv replaces itself with the program: the process keeps its id.
        process->start(QStringLiteral("setpriv"),
                       {"--reuid=nobody", "--regid=nogroup", "--clear-groups", "--",
                        dir_.filePath("cartelas")});
    } else {
        process->start(dir_.filePath("cartelas"), {});
    }
    EXPECT_TRUE(process->waitForStarted());
    return process;
}

bool ProgramCopy::settledWithTheDatabaseOpen(qint64 pid) const {
    const QString database = QFileInfo(databasePath()).canonicalFilePath();
    const QDir descriptors(QStringLiteral("/proc/%1/fd").arg(pid));
    for (const QFileInfo& descriptor : descriptors.entryInfoList(QDir::Files | QDir::System)) {
        if (!database.isEmpty() && descriptor.symLinkTarget() == database) {
            return waitsInPoll(pid);
        }
    }
    return false;
}

ProgramCopy::Outcome ProgramCopy::awaitOutcome(QProcess& process) const {
    // Generous: a loaded machine may take long to start the program, and a sound one returns
    // as soon as the outcome shows.
    const QDeadlineTimer deadline(std::chrono::seconds(30));
    while (!deadline.hasExpired()) {
        if (process.state() == QProcess::NotRunning || process.waitForFinished(20)) {
            return Outcome::Ended;
        }
        if (settledWithTheDatabaseOpen(process.processId())) {
            return Outcome::Running;
        }
    }
    return Outcome::Undecided;
}
