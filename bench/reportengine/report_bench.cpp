// Pages of a voucher-weight layout to PDF and to 96-dpi images through the report engine,
// each timed against a bare QPainter drawing the same items in the same run, so that every
// figure is a ratio: time_ratio and bytes_ratio are engine / bare. The 10,000-page cases run
// only when a filter names them (--benchmark_filter=10000).

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <fstream>
#include <functional>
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

void setRatios(benchmark::State& state, double engineSeconds, double bareSeconds, long rssGrowthKb,
               int pages) {
    state.counters["time_ratio"] = engineSeconds / bareSeconds;
    state.counters["pages_per_s"] = pages * static_cast<double>(state.iterations()) / engineSeconds;
    state.counters["rss_growth_kb_per_page"] = static_cast<double>(rssGrowthKb) / pages;
}

// Times the engine against the bare painter, both in every iteration, and reports the ratios.
void timeAgainstBare(benchmark::State& state, int pages, const std::function<void()>& bare,
                     const std::function<void()>& engine) {
    double engineTotal = 0;
    double bareTotal = 0;
    long rssGrowth = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        bare();
        const double bareSeconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;

        const long rssBefore = residentKb();
        timer.restart();
        engine();
        const double engineSeconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
        rssGrowth = std::max(rssGrowth, residentKb() - rssBefore);

        state.SetIterationTime(engineSeconds);
        engineTotal += engineSeconds;
        bareTotal += bareSeconds;
    }
    setRatios(state, engineTotal, bareTotal, rssGrowth, pages);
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

// From Show to the first page painted in the preview, against the bare painter drawing one
// page at the same size.
void BM_PreviewFirstPage(benchmark::State& state) {
    const int pages = static_cast<int>(state.range(0));
    const Fixture fixture(pages);
    double engineTotal = 0;
    double bareTotal = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const auto report = Report::create(fixture.layout);
        report->dataControl() = fixture.data;
        report->Show();
        PreviewWindow* window = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* preview = qobject_cast<PreviewWindow*>(widget);
                preview && preview->isVisible()) {
                window = preview;
            }
        }
        QWidget* viewport = window->pageView()->viewport();
        const QPixmap shown = viewport->grab();
        const double engine = static_cast<double>(timer.nsecsElapsed()) / 1e9;

        timer.restart();
        QImage bareImage(viewport->size(), QImage::Format_ARGB32_Premultiplied);
        bareImage.fill(Qt::white);
        {
            QPainter painter(&bareImage);
            paintBare(painter, fixture.bare, 1, kScreenDpi * window->pageView()->zoom());
        }
        const double bare = static_cast<double>(timer.nsecsElapsed()) / 1e9;

        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.SetIterationTime(engine);
        engineTotal += engine;
        bareTotal += bare;
    }
    state.counters["time_ratio"] = engineTotal / bareTotal;
    state.counters["first_page_ms"] = engineTotal * 1000 / static_cast<double>(state.iterations());
}

BENCHMARK(BM_PdfPages)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_ImagePages)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_PreviewFirstPage)
    ->Arg(100)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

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
    std::string quick = "--benchmark_filter=-/10000";
    if (!filtered) {
        arguments.push_back(quick.data());
    }
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
