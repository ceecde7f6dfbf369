#include "approved_text.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <optional>

namespace {

bool approving() {
    return qEnvironmentVariableIntValue("APPROVE_FORMS") == 1;
}

std::optional<QString> readText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return QString::fromUtf8(file.readAll());
}

bool writeText(const QString& path, const QString& text) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(text.toUtf8()) == text.toUtf8().size();
}

QString unifiedDiff(const QString& fixturePath, const QString& text) {
    const QTemporaryDir dir;
    const QString printed = dir.filePath(QStringLiteral("printed.txt"));
    if (!writeText(printed, text)) {
        return QStringLiteral("(could not write the text to compare it)");
    }
    QProcess diff;
    diff.setProcessChannelMode(QProcess::MergedChannels);
    diff.start(QStringLiteral("diff"),
               {QStringLiteral("-u"), QStringLiteral("--label"), fixturePath,
                QStringLiteral("--label"), QStringLiteral("printed now"), fixturePath, printed});
    diff.waitForFinished();
    return QString::fromUtf8(diff.readAll());
}

}  // namespace

void expectApproved(const QString& text, const QString& fixturePath) {
    if (approving()) {
        ASSERT_TRUE(writeText(fixturePath, text)) << "cannot write " << fixturePath.toStdString();
        return;
    }
    const std::optional<QString> approved = readText(fixturePath);
    ASSERT_TRUE(approved) << "no approved text at " << fixturePath.toStdString()
                          << "; approve it with scripts/approve-forms.sh";
    if (*approved != text) {
        ADD_FAILURE() << "differs from the approved text at " << fixturePath.toStdString()
                      << " (after an intended change, approve it with "
                         "scripts/approve-forms.sh):\n"
                      << unifiedDiff(fixturePath, text).toStdString();
    }
}
