/*
 * Runs a private CUPS scheduler from a temporary folder, with one CUPS-PDF queue whose printer
 * description also offers two-sided printing, so tests can print through a real print system and
 * read back the PDFs it writes. The constructor checks for root, the tools and CUPS-PDF, then
 * start() writes the settings and launches cupsd in a mount namespace of its own, and lpadmin adds
 * the queue. Any failure stores a reason in unavailable_ and stops there. Tools run through run()
 * reach this scheduler through CUPS_SERVER. waitForPrintedFiles hands out each output file once,
 * and the destructor stops the scheduler.
 */
#include "private_print_queue.h"

#include <cups/cups.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>
#include <algorithm>
#include <csignal>

namespace {

const QString kPdfBackend = QStringLiteral("/usr/lib/cups/backend/cups-pdf");
const QString kPdfPrinterDescription = QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd");
// CUPS-PDF reads its settings from this folder only.
const QString kSystemSettings = QStringLiteral("/etc/cups");
// kStartSeconds bounds both the scheduler's start and each tool run; kJobSeconds bounds the wait
// for jobs to leave the queue.
constexpr int kStartSeconds = 10;
constexpr int kJobSeconds = 30;

bool writeFile(const QString& path, const QString& text) {
    QFile file(path);
    // Succeeds only when the file opens and every byte of the UTF-8 text is written; an existing
    // file is overwritten.
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) == text.toUtf8().size();
}

// A two-sided printer's option, added to CUPS-PDF's description: the print dialog then offers
// two-sided printing, and CUPS lays the pages out for both sides of each sheet as it does for
// such a printer, which shows in the printed file's order of pages.
const QString kTwoSidedOption = QStringLiteral(
    "*OpenUI *Duplex/2-Sided Printing: PickOne\n"
    "*OrderDependency: 20 AnySetup *Duplex\n"
    "*DefaultDuplex: None\n"
    "*Duplex None/Off: \"<</Duplex false>>setpagedevice\"\n"
    "*Duplex DuplexNoTumble/Long Edge: \"<</Duplex true/Tumble false>>setpagedevice\"\n"
    "*Duplex DuplexTumble/Short Edge: \"<</Duplex true/Tumble true>>setpagedevice\"\n"
    "*CloseUI: *Duplex\n");

}  // namespace

PrivatePrintQueue::PrivatePrintQueue(const QStringList& queueOptions) {
    // Checks run in order, and the first unmet one sets unavailable_ and returns before any
    // scheduler is started.
    if (geteuid() != 0) {
        unavailable_ = QStringLiteral("the CUPS-PDF printer runs only for root");
        return;
    }
    for (const QString& needed : {QStringLiteral("cupsd"), QStringLiteral("lpadmin"),
                                  QStringLiteral("lpstat"), QStringLiteral("unshare")}) {
        // Only these system folders are searched, not PATH.
        if (QStandardPaths::findExecutable(needed, {"/usr/sbin", "/usr/bin", "/sbin", "/bin"})
                .isEmpty()) {
            unavailable_ = needed + QStringLiteral(" is not installed (package cups)");
            return;
        }
    }
    if (!QFileInfo::exists(kPdfBackend) || !QFileInfo::exists(kPdfPrinterDescription) ||
        !QFileInfo(kSystemSettings).isDir()) {
        unavailable_ = QStringLiteral(
            "the CUPS-PDF printer is not installed "
            "(package printer-driver-cups-pdf)");
        return;
    }
    // start() sets unavailable_ itself when it fails.
    if (!start()) {
        return;
    }
    QFile pdfPrinter(kPdfPrinterDescription);
    const QString description = dir_.filePath(QStringLiteral("two-sided.ppd"));
    // The installed description is copied into the temporary folder with the two-sided option
    // appended, so the system's own file is left untouched.
    if (!pdfPrinter.open(QIODevice::ReadOnly) ||
        !writeFile(description, QString::fromUtf8(pdfPrinter.readAll()) + kTwoSidedOption)) {
        unavailable_ = QStringLiteral("cannot write the printer's description");
        return;
    }
    // -E enables the queue and lets it accept jobs, -v points it at the CUPS-PDF backend, and -P
    // gives the edited description; each caller option becomes its own -o pair.
    QStringList arguments{QStringLiteral("-p"),
                          name(),
                          QStringLiteral("-E"),
                          QStringLiteral("-v"),
                          QStringLiteral("cups-pdf:/"),
                          QStringLiteral("-P"),
                          description};
    for (const QString& option : queueOptions) {
        arguments << QStringLiteral("-o") << option;
    }
    QString output;
    if (!run(QStringLiteral("lpadmin"), arguments, &output)) {
        // A failing lpadmin leaves the scheduler running but marks the object unavailable, with
        // the tool's output kept as the reason.
        unavailable_ = QStringLiteral("lpadmin failed: ") + output;
    }
}

bool PrivatePrintQueue::start() {
    const QDir dir(dir_.path());
    // The filters run as the scheduler's unprivileged user and must reach the spool folder.
    QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                           QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                           QFile::ExeOther);
    for (const char* sub :
         {"server", "spool/tmp", "cache", "state", "log", "out", "pdf-settings"}) {
        dir.mkpath(QString::fromLatin1(sub));
    }
    const auto at = [&](const char* sub) { return dir.filePath(QString::fromLatin1(sub)); };
    // Three settings files are written. cupsd.conf listens only on server(), turns off browsing
    // and the web interface, and allows every request. cups-files.conf moves the server, spool,
    // temp, cache, state and log paths into the folder. cups-pdf.conf sends output to out and logs
    // to log. The && chain stops at the first file that fails.
    const bool written =
        writeFile(at("cupsd.conf"), QStringLiteral("Listen %1\n"
                                                   "Browsing No\n"
                                                   "WebInterface No\n"
                                                   "LogLevel info\n"
                                                   "<Location />\n  Order allow,deny\n"
                                                   "  Allow all\n</Location>\n"
                                                   "<Policy default>\n  <Limit All>\n"
                                                   "    Order deny,allow\n  </Limit>\n"
                                                   "</Policy>\n")
                                        .arg(server())) &&
        writeFile(at("cups-files.conf"), QStringLiteral("ServerRoot %1\n"
                                                        "RequestRoot %2\n"
                                                        "TempDir %3\n"
                                                        "CacheDir %4\n"
                                                        "StateDir %5\n"
                                                        "AccessLog %6/access_log\n"
                                                        "ErrorLog %6/error_log\n"
                                                        "PageLog %6/page_log\n")
                                             .arg(at("server"), at("spool"), at("spool/tmp"),
                                                  at("cache"), at("state"), at("log"))) &&
        writeFile(at("pdf-settings/cups-pdf.conf"),
                  QStringLiteral("Out %1\n"
                                 "AnonDirName %1\n"
                                 "Spool %2\n"
                                 "Log %3\n"
                                 "Grp root\n")
                      .arg(at("out"), at("pdf-spool"), at("log")));
    if (!written) {
        unavailable_ = QStringLiteral("cannot write the scheduler's settings");
        return false;
    }

    // The folder's CUPS-PDF settings cover the system's only inside the new mount namespace.
    scheduler_.setProgram(QStringLiteral("unshare"));
    // The first "sh" fills $0, so the four paths arrive as $1 to $4. The shell bind-mounts
    // pdf-settings over /etc/cups so that CUPS-PDF reads the private cups-pdf.conf. It then execs
    // cupsd in the foreground with both settings files, so the scheduler replaces the shell and
    // terminate() reaches it.
    scheduler_.setArguments(
        {QStringLiteral("--mount"), QStringLiteral("--propagation"), QStringLiteral("private"),
         QStringLiteral("sh"), QStringLiteral("-c"),
         QStringLiteral("mount --bind \"$1\" \"$2\" && exec cupsd -f -c \"$3\" -s \"$4\""),
         QStringLiteral("sh"), at("pdf-settings"), kSystemSettings, at("cupsd.conf"),
         at("cups-files.conf")});
    // Merged channels let a failed start be reported from a single readAll.
    scheduler_.setProcessChannelMode(QProcess::MergedChannels);
    // A test process that dies takes the scheduler with it.
    scheduler_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    scheduler_.start();

    const QDeadlineTimer deadline(kStartSeconds * 1000);
    // Polls every 50 ms. A scheduler that exits ends the wait at once and leaves its output as the
    // reason; otherwise the wait ends once server() exists and lpstat -r reports the scheduler
    // running.
    while (!deadline.hasExpired()) {
        if (scheduler_.state() == QProcess::NotRunning) {
            unavailable_ = QStringLiteral(
                               "the scheduler did not start in a mount namespace of "
                               "its own: ") +
                           QString::fromLocal8Bit(scheduler_.readAll()).trimmed();
            return false;
        }
        QString output;
        if (QFileInfo::exists(server()) &&
            run(QStringLiteral("lpstat"), {QStringLiteral("-r")}, &output) &&
            output.contains(QStringLiteral("is running"))) {
            return true;
        }
        QThread::msleep(50);
    }
    unavailable_ = QStringLiteral("the scheduler did not answer within %1 s").arg(kStartSeconds);
    return false;
}

PrivatePrintQueue::~PrivatePrintQueue() {
    // On Unix, terminate() sends SIGTERM; the scheduler gets 5 s to stop before it is killed and
    // waited for.
    if (scheduler_.state() != QProcess::NotRunning) {
        scheduler_.terminate();
        if (!scheduler_.waitForFinished(5000)) {
            scheduler_.kill();
            scheduler_.waitForFinished();
        }
    }
}

bool PrivatePrintQueue::run(const QString& program, const QStringList& arguments, QString* output) {
    QProcess process;
    // Each tool inherits this process's environment with CUPS_SERVER added, so it talks to the
    // private scheduler instead of the system's.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("CUPS_SERVER"), server());
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // A tool still running after kStartSeconds counts as failed, though whatever output it gave is
    // still returned.
    const bool finished = process.waitForFinished(kStartSeconds * 1000);
    if (output) {
        *output = QString::fromLocal8Bit(process.readAll());
    }
    // Success needs a finish in time, a normal exit and exit code 0.
    return finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

bool PrivatePrintQueue::control(const QString& tool) {
    // Runs the given tool with the queue's name as its only argument, and reports only whether it
    // succeeded.
    return run(tool, {name()});
}

QStringList PrivatePrintQueue::waitForPrintedFiles() {
    const QDeadlineTimer deadline(kJobSeconds * 1000);
    QString pending;
    // lpstat -o lists the queue's pending jobs. The loop waits while lpstat fails or lists any, up
    // to kJobSeconds, and then collects files whether or not the queue emptied.
    while (!deadline.hasExpired() &&
           (!run(QStringLiteral("lpstat"), {QStringLiteral("-o"), name()}, &pending) ||
            !pending.trimmed().isEmpty())) {
        QThread::msleep(100);
    }
    QStringList files;
    const QDir out(dir_.filePath(QStringLiteral("out")));
    // Only PDFs not handed out before are returned, so each call yields just the files of jobs
    // since the last call; returned_ keeps bare file names.
    for (const QString& file : out.entryList({QStringLiteral("*.pdf")}, QDir::Files)) {
        if (!returned_.contains(file)) {
            returned_ << file;
            files << out.filePath(file);
        }
    }
    return files;
}

QString PrivatePrintQueue::logTail() const {
    QFile log(dir_.filePath(QStringLiteral("log/error_log")));
    if (!log.open(QIODevice::ReadOnly)) {
        return {};
    }
    // Only the last 3000 bytes are returned, and a log that cannot be opened gives an empty
    // string.
    return QString::fromLocal8Bit(log.readAll().right(3000));
}

int PrivatePrintQueue::lastJobId() const {
    cups_job_t* jobs = nullptr;
    // Asks for every job of the queue, finished or not, and keeps the highest id; no jobs, or a
    // count below one, gives 0.
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, name().toUtf8().constData(), 0,
                                   CUPS_WHICHJOBS_ALL);
    int last = 0;
    for (int i = 0; i < count; ++i) {
        last = std::max(last, jobs[i].id);
    }
    cupsFreeJobs(count, jobs);
    return last;
}

QString PrivatePrintQueue::jobAttribute(int job, const char* attribute) const {
    ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    const QByteArray uri = QStringLiteral("ipp://localhost/jobs/%1").arg(job).toUtf8();
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri.constData());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                 "all");
    ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    QString value;
    // IPP_TAG_ZERO matches any value tag; an absent attribute or a missing response leaves the
    // value empty.
    if (ipp_attribute_t* found = ippFindAttribute(response, attribute, IPP_TAG_ZERO)) {
        char text[256];
        // The value is rendered as text into 256 bytes, so a longer value is cut short.
        ippAttributeString(found, text, sizeof text);
        value = QString::fromUtf8(text);
    }
    ippDelete(response);
    return value;
}
