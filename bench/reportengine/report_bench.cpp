// Pages of a voucher-weight layout to PDF and to 96-dpi images through the report engine,
// each timed against a bare QPainter drawing the same page from plain data in the same run,
// so that every figure is a ratio: time_ratio and bytes_ratio are engine / bare. The
// preview's first page is timed against a bare window painting that page. The 10,000-page
// PDF and image cases run only when a filter names them (--benchmark_filter=10000).

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTextLayout>
#include <fstream>
#include <functional>

#include "page_painter.h"
#include "page_view.h"
#include "pdf_export.h"
#include "preview_window.h"
#include "report.h"
#include "qt_benchmarks.h"
#include "report_document.h"
#include "voucher_page.h"

namespace {

// The voucher page drawn from its plain items with QPainter alone: texts in their boxes,
// border and cut lines, frames and the emblem, `number` in the number's box. The texts are
// broken into lines once, by QTextLayout, and each page draws the lines where they lie.
class BarePainter {
public:
    BarePainter() : emblem_(QStringLiteral(EMBLEM_PATH)) {
        for (const VoucherItem& item : voucherPageItems()) {
            if (item.kind == VoucherItem::Kind::Text) {
                addLines(item);
            }
        }
    }

    void paint(QPainter& painter, int number, double dpi) const {
        painter.save();
        painter.scale(dpi / 1440, dpi / 1440);
        painter.translate(kPageLeft, kPageTop);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const QPen thin(Qt::black, kThinLineTwips, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
        for (const VoucherItem& item : voucherPageItems()) {
            const QRectF box(item.box);
            switch (item.kind) {
                case VoucherItem::Kind::Text:
                    painter.setPen(thin);
                    drawBorder(painter, box, item.border);
                    break;
                case VoucherItem::Kind::Number:
                    painter.setPen(thin);
                    drawBorder(painter, box, item.border);
                    painter.setFont(fontOf(item));
                    painter.drawText(box, static_cast<int>(item.alignment),
                                     QString::number(number).rightJustified(3, u'0'));
                    break;
                case VoucherItem::Kind::Frame: {
                    const double width = kThinLineTwips * item.lineWeight;
                    painter.setPen(QPen(Qt::black, width, Qt::SolidLine, Qt::SquareCap,
                                        Qt::MiterJoin));
                    painter.setBrush(Qt::white);
                    painter.drawRect(box.adjusted(width / 2, width / 2, -width / 2, -width / 2));
                    break;
                }
                case VoucherItem::Kind::Line:
                    painter.setPen(thin);
                    painter.drawLine(box.topLeft(), box.topRight());
                    break;
                case VoucherItem::Kind::Picture:
                    painter.drawImage(box, emblem_);
                    break;
            }
        }
        painter.setPen(Qt::black);
        for (const Line& line : lines_) {
            painter.setFont(line.font);
            painter.drawText(line.baseline, line.text);
        }
        painter.restore();
    }

private:
    struct Line {
        QFont font;
        QPointF baseline;
        QString text;
    };

    static QFont fontOf(const VoucherItem& item) {
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(qRound(item.points * 20));
        font.setBold(item.bold);
        font.setItalic(item.italic);
        font.setUnderline(item.underline);
        font.setHintingPreference(QFont::PreferNoHinting);
        return font;
    }

    void addLines(const VoucherItem& item) {
        const QFont font = fontOf(item);
        QTextLayout layout(item.text, font);
        layout.beginLayout();
        double top = item.box.top();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(item.box.width());
            const double free = item.box.width() - line.naturalTextWidth();
            const double left = item.box.left() + (item.alignment == Qt::AlignHCenter ? free / 2 : 0);
            lines_.push_back({font, QPointF(left, top + line.ascent()),
                              item.text.mid(line.textStart(), line.textLength()).trimmed()});
            top += line.height();
        }
        layout.endLayout();
    }

    static void drawBorder(QPainter& painter, const QRectF& box, const VoucherItem::Sides& sides) {
        if (sides.top) {
            painter.drawLine(box.topLeft(), box.topRight());
        }
        if (sides.left) {
            painter.drawLine(box.topLeft(), box.bottomLeft());
        }
        if (sides.right) {
            painter.drawLine(box.topRight(), box.bottomRight());
        }
        if (sides.bottom) {
            painter.drawLine(box.bottomLeft(), box.bottomRight());
        }
    }

    QImage emblem_;
    std::vector<Line> lines_;
};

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
          data{.DatabaseName = vouchers.path(), .RecordSource = kPrintQuery} {}
    NumberedVouchers vouchers;
    LayoutDefinition layout;
    DataControl data;
    BarePainter bare;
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
        fixture.bare.paint(painter, page + 1, writer.resolution());
    }
}

constexpr double kScreenDpi = 96;
const QSize kA4AtScreenDpi(794, 1123);

void paintBareImages(const Fixture& fixture, int pages, QImage& image) {
    for (int page = 0; page < pages; ++page) {
        image.fill(Qt::white);
        QPainter painter(&image);
        fixture.bare.paint(painter, page + 1, kScreenDpi);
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
    BarePageWindow(const BarePainter& page, double dpi)
        : page_(page), sheet_(QPageSize(QPageSize::A4).sizePoints() * (dpi / 72)), dpi_(dpi) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), palette().dark());
        const QPoint corner(12, 12);
        painter.fillRect(QRectF(corner, sheet_), Qt::white);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(corner);
        page_.paint(painter, 1, dpi_);
    }

private:
    const BarePainter& page_;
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

// From Show to the preview window with its first page painted, against a bare window
// created, shown and painting the same page at the same size and zoom, taken in turn with it.
// The first page against a bare read of the rows is weighed on the program's own forms.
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
                                   window = new BarePageWindow(fixture.bare, dpi);
                                   window->setAttribute(Qt::WA_DeleteOnClose);
                                   window->resize(windowSize);
                                   window->show();
                                   window->grab();
                               });
                               closeAndDelete(window);
                               return seconds;
                           }});
    const double runs = static_cast<double>(state.iterations());
    state.counters["first_page_ms"] = totals[0] * 1000 / runs;
    state.counters["bare_window_ms"] = totals[1] * 1000 / runs;
    state.counters["ratio_to_bare_window"] = totals[0] / totals[1];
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

}  // namespace

int main(int argc, char** argv) {
    std::vector<char*> arguments(argv, argv + argc);
    const bool filtered = std::any_of(arguments.begin(), arguments.end(), [](const char* a) {
        return std::string_view(a).starts_with("--benchmark_filter");
    });
    std::string quick = "--benchmark_filter=-(Pdf|Image)Pages/10000";
    if (!filtered) {
        arguments.push_back(quick.data());
    }
    return runQtBenchmarks(static_cast<int>(arguments.size()), arguments.data());
}
