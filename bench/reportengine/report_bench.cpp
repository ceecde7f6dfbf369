// Pages of a voucher-weight layout to PDF and to 96-dpi images through the report engine,
// each timed against a bare QPainter drawing the same items in the same run, so that every
// figure is a ratio: time_ratio and bytes_ratio are engine / bare. The preview's first page
// is timed against a bare window painting that page and against a bare read of the rows;
// the document's memory is weighed at a few rows and at many. The 10,000-page PDF and image
// cases run only when a filter names them (--benchmark_filter=10000).

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sqlite3.h>
#include <unistd.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <fstream>
#include <functional>

#include "page_painter.h"
#include "page_view.h"
#include "pdf_export.h"
#include "preview_window.h"
#include "report.h"
#include "report_document.h"
#include "voucher_page.h"

namespace {

// The items of one page as plain drawing commands, taken once from the engine's first page;
// the number texts are rewritten for each page as the bare painter goes.
struct BareCommand {
    enum Kind { Text, Rect, Line, Picture } kind;
    QFont font;
    QPointF from;
    QPointF to;
    QRectF rect;
    double lineWidth = 0;
    QString text;
    bool isNumber = false;
};

struct BarePage {
    std::vector<BareCommand> commands;
    QImage image;
};

BarePage barePage(const DisplayList& page, const QString& firstNumber) {
    BarePage bare;
    const auto rectOf = [](const Box& b) {
        return QRectF(b.left.count(), b.top.count(), b.width.count(), b.height.count());
    };
    for (const DisplayItem& item : page) {
        if (const auto* text = std::get_if<TextItem>(&item)) {
            for (const TextLine& line : text->lines) {
                bare.commands.push_back(
                    {.kind = BareCommand::Text,
                     .font = text->font,
                     .from = QPointF(text->origin.x.count() + line.x.count(),
                                     text->origin.y.count() + line.baseline.count()),
                     .text = line.text,
                     .isNumber = line.text == firstNumber});
            }
        } else if (const auto* rect = std::get_if<RectItem>(&item)) {
            const double inset = rect->lineWidth.count() / 2.0;
            bare.commands.push_back(
                {.kind = BareCommand::Rect,
                 .rect = rectOf(rect->box).adjusted(inset, inset, -inset, -inset),
                 .lineWidth = static_cast<double>(rect->lineWidth.count())});
        } else if (const auto* line = std::get_if<LineItem>(&item)) {
            bare.commands.push_back({.kind = BareCommand::Line,
                                     .from = QPointF(line->from.x.count(), line->from.y.count()),
                                     .to = QPointF(line->to.x.count(), line->to.y.count()),
                                     .lineWidth = static_cast<double>(line->lineWidth.count())});
        } else if (const auto* image = std::get_if<ImageItem>(&item)) {
            bare.commands.push_back({.kind = BareCommand::Picture, .rect = rectOf(image->box)});
            bare.image = image->image;
        }
    }
    return bare;
}

void paintBare(QPainter& painter, const BarePage& page, int number, double dpi) {
    painter.save();
    const double scale = Twips::deviceScale(dpi);
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QString numberText = QString::number(number).rightJustified(3, u'0');
    for (const BareCommand& c : page.commands) {
        switch (c.kind) {
            case BareCommand::Text:
                painter.setFont(c.font);
                painter.setPen(Qt::black);
                painter.drawText(c.from, c.isNumber ? numberText : c.text);
                break;
            case BareCommand::Rect:
                painter.setPen(
                    QPen(Qt::black, c.lineWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
                painter.setBrush(Qt::white);
                painter.drawRect(c.rect);
                break;
            case BareCommand::Line:
                painter.setPen(
                    QPen(Qt::black, c.lineWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
                painter.drawLine(c.from, c.to);
                break;
            case BareCommand::Picture:
                painter.drawImage(c.rect, page.image);
                break;
        }
    }
    painter.restore();
}

long residentKb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

struct Fixture {
    explicit Fixture(int pages)
        : vouchers(pages),
          layout(voucherPageLayout()),
          data{.DatabaseName = vouchers.path(), .RecordSource = kPrintQuery} {
        const ReportDocument document(layout, data);
        bare = barePage(document.page(0), QStringLiteral("001"));
    }
    NumberedVouchers vouchers;
    LayoutDefinition layout;
    DataControl data;
    BarePage bare;
};

void writeBarePdf(const Fixture& fixture, int pages, const QString& path) {
    QPdfWriter writer(path);
    writer.setTitle(fixture.layout.page.printJobName);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    QPainter painter(&writer);
    for (int page = 0; page < pages; ++page) {
        if (page > 0) {
            writer.newPage();
        }
        paintBare(painter, fixture.bare, page + 1, writer.resolution());
    }
}

constexpr double kScreenDpi = 96;
const QSize kA4AtScreenDpi(794, 1123);

void paintBareImages(const Fixture& fixture, int pages, QImage& image) {
    for (int page = 0; page < pages; ++page) {
        image.fill(Qt::white);
        QPainter painter(&image);
        paintBare(painter, fixture.bare, page + 1, kScreenDpi);
    }
}

void paintEngineImages(const Fixture& fixture, QImage& image) {
    const ReportDocument document(fixture.layout, fixture.data);
    for (int page = 0; page < document.pageCount(); ++page) {
        image.fill(Qt::white);
        QPainter painter(&image);
        paintPage(painter, document.page(page), kScreenDpi);
    }
}

// Runs every side once per iteration, each iteration starting from the next side in turn, so
// that no side always meets the caches, the heap and the font state another has just left.
// Each side times itself (and leaves its setting up and tearing down out); returns the total
// seconds of each side. The first side is the engine's: its time is the iteration's time.
std::vector<double> timeInTurn(benchmark::State& state,
                               const std::vector<std::function<double()>>& sides) {
    std::vector<double> totals(sides.size());
    std::size_t first = 0;
    for (auto _ : state) {
        double engineSeconds = 0;
        for (std::size_t k = 0; k < sides.size(); ++k) {
            const std::size_t side = (first + k) % sides.size();
            const double seconds = sides[side]();
            totals[side] += seconds;
            engineSeconds = side == 0 ? seconds : engineSeconds;
        }
        state.SetIterationTime(engineSeconds);
        first = (first + 1) % sides.size();
    }
    return totals;
}

double secondsOf(const std::function<void()>& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

// Times the engine against the bare painter, taking turns at going first, and reports the
// ratios: time_ratio is engine / bare.
void timeAgainstBare(benchmark::State& state, int pages, const std::function<void()>& bare,
                     const std::function<void()>& engine) {
    long rssGrowthKb = 0;
    const std::vector<double> totals =
        timeInTurn(state, {[&] {
                               const long rssBefore = residentKb();
                               const double seconds = secondsOf(engine);
                               rssGrowthKb = std::max(rssGrowthKb, residentKb() - rssBefore);
                               return seconds;
                           },
                           [&] { return secondsOf(bare); }});
    state.counters["time_ratio"] = totals[0] / totals[1];
    state.counters["pages_per_s"] = pages * static_cast<double>(state.iterations()) / totals[0];
    state.counters["rss_growth_kb_per_page"] = static_cast<double>(rssGrowthKb) / pages;
}

void BM_PdfPages(benchmark::State& state) {
    const int pages = static_cast<int>(state.range(0));
    const Fixture fixture(pages);
    QTemporaryDir dir;
    const QString barePath = dir.filePath(QStringLiteral("bare.pdf"));
    const QString enginePath = dir.filePath(QStringLiteral("engine.pdf"));
    timeAgainstBare(
        state, pages, [&] { writeBarePdf(fixture, pages, barePath); },
        [&] {
            const ReportDocument document(fixture.layout, fixture.data);
            writePdf(document, enginePath);
        });
    const double engineBytes = static_cast<double>(QFile(enginePath).size());
    state.counters["bytes_ratio"] = engineBytes / static_cast<double>(QFile(barePath).size());
    state.counters["kb_per_page"] = engineBytes / 1024 / pages;
}

void BM_ImagePages(benchmark::State& state) {
    const int pages = static_cast<int>(state.range(0));
    const Fixture fixture(pages);
    QImage image(kA4AtScreenDpi, QImage::Format_ARGB32_Premultiplied);
    timeAgainstBare(
        state, pages, [&] { paintBareImages(fixture, pages, image); },
        [&] { paintEngineImages(fixture, image); });
}

// A bare top-level window that paints one page on a grey desk, as the preview shows it.
class BarePageWindow : public QWidget {
public:
    BarePageWindow(const BarePage& page, const SheetSize& sheet, double dpi)
        : page_(page), sheet_(sheet.width.toDevice(dpi), sheet.height.toDevice(dpi)), dpi_(dpi) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), palette().dark());
        const QPoint corner(12, 12);
        painter.fillRect(QRectF(corner, sheet_), Qt::white);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(corner);
        paintBare(painter, page_, 1, dpi_);
    }

private:
    const BarePage& page_;
    QSizeF sheet_;
    double dpi_;
};

PreviewWindow* shownPreview() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* preview = qobject_cast<PreviewWindow*>(widget); preview && preview->isVisible()) {
            return preview;
        }
    }
    return nullptr;
}

void closeAndDelete(QWidget* window) {
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The print query stepped through to its end over its own read-only connection, nothing
// kept: the least that reading the rows can cost.
void bareRead(const DataControl& data) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(data.DatabaseName.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, data.RecordSource.toUtf8().constData(), -1, &statement, nullptr);
    while (sqlite3_step(statement) == SQLITE_ROW) {
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
}

// From Show to the preview window with its first page painted, against two references
// taken in turn with it: a bare window created, shown and painting the same page at the
// same size and zoom; and a bare read of the same rows.
void BM_PreviewFirstPage(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    const Fixture fixture(rows);
    const auto showPreview = [&] {
        const auto report = Report::create(fixture.layout);
        report->dataControl() = fixture.data;
        report->Show();
        PreviewWindow* window = shownPreview();
        window->grab();
        return window;
    };
    PreviewWindow* first = showPreview();
    const QSize windowSize = first->size();
    const double dpi = first->pageView()->zoom() * first->logicalDpiX();
    closeAndDelete(first);

    const std::vector<double> totals =
        timeInTurn(state, {[&] {
                               PreviewWindow* window = nullptr;
                               const double seconds = secondsOf([&] { window = showPreview(); });
                               closeAndDelete(window);
                               return seconds;
                           },
                           [&] {
                               BarePageWindow* window = nullptr;
                               const double seconds = secondsOf([&] {
                                   window = new BarePageWindow(fixture.bare,
                                                               sheetSize(fixture.layout.page), dpi);
                                   window->setAttribute(Qt::WA_DeleteOnClose);
                                   window->resize(windowSize);
                                   window->show();
                                   window->grab();
                               });
                               closeAndDelete(window);
                               return seconds;
                           },
                           [&] { return secondsOf([&] { bareRead(fixture.data); }); }});
    const double runs = static_cast<double>(state.iterations());
    state.counters["first_page_ms"] = totals[0] * 1000 / runs;
    state.counters["bare_window_ms"] = totals[1] * 1000 / runs;
    state.counters["bare_read_ms"] = totals[2] * 1000 / runs;
    state.counters["ratio_to_bare_window"] = totals[0] / totals[1];
    state.counters["ratio_to_bare_read"] = totals[0] / totals[2];
}

std::size_t heapInUse() {
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

// The heap a document holds, rows read and paginated, at 3 rows and at 100,000 rows of the
// print query. Each document is built after the other has been freed, once the fonts and
// the engine's shared pictures are loaded, so that only what the document keeps is counted.
void BM_DocumentMemory(benchmark::State& state) {
    const Fixture few(3);
    const Fixture many(100000);
    const auto heldKb = [](const Fixture& fixture) {
        const std::size_t before = heapInUse();
        const ReportDocument document(fixture.layout, fixture.data);
        return (static_cast<double>(heapInUse()) - static_cast<double>(before)) / 1024;
    };
    double fewKb = 0;
    double manyKb = 0;
    for (auto _ : state) {
        fewKb = heldKb(few);
        manyKb = heldKb(many);
    }
    state.counters["held_kb_at_3"] = fewKb;
    state.counters["held_kb_at_100000"] = manyKb;
    state.counters["growth_mb"] = (manyKb - fewKb) / 1024;
}

BENCHMARK(BM_PdfPages)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(4);
BENCHMARK(BM_ImagePages)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(4);
BENCHMARK(BM_PreviewFirstPage)
    ->Arg(100)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(6);
BENCHMARK(BM_DocumentMemory)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    std::vector<char*> arguments(argv, argv + argc);
    const bool filtered = std::any_of(arguments.begin(), arguments.end(), [](const char* a) {
        return std::string_view(a).starts_with("--benchmark_filter");
    });
    std::string quick = "--benchmark_filter=-(Pdf|Image)Pages/10000";
    if (!filtered) {
        arguments.push_back(quick.data());
    }
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
