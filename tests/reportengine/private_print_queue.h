#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A CUPS scheduler of the test's own, listening on a socket in a temporary folder, with one
// queue on the CUPS-PDF printer, described as one that can print on both sides, whose files
// land in that folder. The scheduler runs in a
// mount namespace of its own, where the folder's CUPS-PDF settings stand in for the
// system's: the system's scheduler, queues and settings are never touched. It is stopped
// when the object goes, and when the test process dies.
class PrivatePrintQueue {
public:
    // Starts the scheduler and makes the queue with the given lpadmin options.
    explicit PrivatePrintQueue(const QStringList& queueOptions);
    ~PrivatePrintQueue();
    PrivatePrintQueue(const PrivatePrintQueue&) = delete;
    PrivatePrintQueue& operator=(const PrivatePrintQueue&) = delete;

    // Why the queue could not be made; empty when it is ready.
    const QString& unavailable() const { return unavailable_; }
    QString name() const { return QStringLiteral("Cartelas"); }
    // The scheduler's address, for CUPS_SERVER.
    QString server() const { return dir_.filePath(QStringLiteral("cups.sock")); }
    // Waits until the queue holds no job and returns the PDF files printed since the last call.
    QStringList waitForPrintedFiles();
    // The newest job the scheduler has been given, whether held, printed or cancelled; 0 when
    // none.
    int lastJobId() const;
    // The value of one of the scheduler's attributes of a job, as text; null when the job has
    // no such attribute.
    QString jobAttribute(int job, const char* attribute) const;
    // Runs a CUPS tool that takes the queue's name, such as cupsreject, cupsaccept,
    // cupsdisable or cupsenable; returns whether it succeeded.
    bool control(const QString& tool);
    // The end of the scheduler's error log, to explain a failure.
    QString logTail() const;

private:
    bool start();
    bool run(const QString& program, const QStringList& arguments, QString* output = nullptr);

    QTemporaryDir dir_;
    QProcess scheduler_;
    QString unavailable_;
    QStringList returned_;
};
