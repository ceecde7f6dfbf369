#include "preview_window.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QProgressDialog>
#include <QSpinBox>
#include <QStyle>
#include <QToolBar>

#include "current_exception.h"
#include "page_view.h"
#include "pdf_export.h"
#include "report_printing.h"

namespace {

// A job shorter than this shows no progress dialog.
constexpr int kProgressDelayMs = 500;

// Qt 6.4's print dialog checks its "Pages" box against the page ranges the printer held
// before the dialog, not against what was typed: on a fresh printer it refuses every entry.
// "Pages from ... to ..." chooses a range, so the box is not offered.
void offerNoPagesBox(QPrintDialog& dialog) {
    for (const char* name : {"pagesRadioButton", "pagesLineEdit"}) {
        if (auto* widget = dialog.findChild<QWidget*>(QString::fromLatin1(name))) {
            widget->hide();
        }
    }
}

}  // namespace

PreviewWindow::PreviewWindow(std::shared_ptr<const ReportDocument> document,
                             const PreviewSettings& settings, std::shared_ptr<const void> instance)
    : document_(std::move(document)),
      instance_(std::move(instance)),
      settings_(settings),
      view_(new PageView(document_, this)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(settings.caption);
    if (!settings.icon.isEmpty()) {
        setWindowIcon(QIcon(settings.icon));
    }
    setCentralWidget(view_);
    createToolBar();
    connect(view_, &PageView::currentPageChanged, this, &PreviewWindow::updatePageControls);
    connect(view_, &PageView::zoomChanged, this, [this](double zoom) {
        zoomLabel_->setText(QStringLiteral("%1%").arg(qRound(zoom * 100)));
    });
    updatePageControls();
    resize(settings.clientWidth.toScreenPixels(), settings.clientHeight.toScreenPixels());
}

void PreviewWindow::open() {
    if (settings_.windowState == WindowState::Maximised) {
        showMaximized();
    } else {
        show();
    }
}

void PreviewWindow::createToolBar() {
    QToolBar* bar = addToolBar(QStringLiteral("Visualização"));
    bar->setMovable(false);
    const bool hasPages = document_->pageCount() > 0;
    const auto add = [&](const char* name, const QString& text, const QKeySequence& shortcut,
                         auto slot) {
        QAction* action = bar->addAction(text, this, slot);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(shortcut);
        action->setEnabled(hasPages);
        return action;
    };

    add("print", QStringLiteral("Imprimir..."), QKeySequence::Print, &PreviewWindow::print);
    add("saveAsPdf", QStringLiteral("Salvar como PDF..."), QKeySequence::Save,
        &PreviewWindow::saveAsPdf);
    bar->addSeparator();

    first_ = add("firstPage", QStringLiteral("Primeira página"), Qt::CTRL | Qt::Key_Home,
                 [this] { showPage(0); });
    previous_ = add("previousPage", QStringLiteral("Página anterior"), Qt::Key_PageUp,
                    [this] { showPage(view_->currentPage() - 1); });
    pageBox_ = new QSpinBox(bar);
    pageBox_->setObjectName(QStringLiteral("pageBox"));
    pageBox_->setRange(1, std::max(1, document_->pageCount()));
    pageBox_->setKeyboardTracking(false);
    pageBox_->setEnabled(hasPages);
    bar->addWidget(pageBox_);
    connect(pageBox_, &QSpinBox::valueChanged, this, [this](int page) { showPage(page - 1); });
    auto* pageCountLabel = new QLabel(QStringLiteral(" de %1 ").arg(document_->pageCount()), bar);
    pageCountLabel->setObjectName(QStringLiteral("pageCountLabel"));
    bar->addWidget(pageCountLabel);
    next_ = add("nextPage", QStringLiteral("Próxima página"), Qt::Key_PageDown,
                [this] { showPage(view_->currentPage() + 1); });
    last_ = add("lastPage", QStringLiteral("Última página"), Qt::CTRL | Qt::Key_End,
                [this] { showPage(document_->pageCount() - 1); });
    first_->setIcon(style()->standardIcon(QStyle::SP_MediaSkipBackward));
    previous_->setIcon(style()->standardIcon(QStyle::SP_MediaSeekBackward));
    next_->setIcon(style()->standardIcon(QStyle::SP_MediaSeekForward));
    last_->setIcon(style()->standardIcon(QStyle::SP_MediaSkipForward));
    bar->addSeparator();

    add("fitPage", QStringLiteral("Página inteira"), {},
        [this] { view_->setFit(PageView::Fit::Page); });
    add("fitWidth", QStringLiteral("Largura da página"), {},
        [this] { view_->setFit(PageView::Fit::Width); });
    add("zoomOut", QStringLiteral("Reduzir"), QKeySequence::ZoomOut, [this] { view_->zoomOut(); });
    add("zoomIn", QStringLiteral("Ampliar"), QKeySequence::ZoomIn, [this] { view_->zoomIn(); });
    zoomLabel_ = new QLabel(bar);
    zoomLabel_->setObjectName(QStringLiteral("zoomLabel"));
    bar->addWidget(zoomLabel_);
}

void PreviewWindow::showPage(int index) {
    view_->setCurrentPage(index);
    updatePageControls();
}

void PreviewWindow::updatePageControls() {
    const int page = view_->currentPage();
    const int last = document_->pageCount() - 1;
    first_->setEnabled(page > 0);
    previous_->setEnabled(page > 0);
    next_->setEnabled(page < last);
    last_->setEnabled(page < last);
    const QSignalBlocker quiet(pageBox_);
    pageBox_->setValue(page + 1);
}

QPrinter& PreviewWindow::printer() {
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // The dialog opens on the form's sheet; the job sets it again after the dialog.
        setSheet(*printer_, document_->pageLayout());
    }
    return *printer_;
}

void PreviewWindow::runWithProgress(const QString& label, const QString& failure,
                                    const std::function<bool(const KeepGoing&)>& job) {
    QProgressDialog progress(label, QStringLiteral("Cancelar"), 0, document_->pageCount(), this);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(kProgressDelayMs);
    bool done = false;
    // A fault while the pages are made (memory running out) fails the job with its message
    // instead of leaving the event handler that started it.
    try {
        done = job([&progress](int finished, int total) {
            progress.setMaximum(total);
            progress.setValue(finished);
            return !progress.wasCanceled();
        });
    } catch (...) {
        qWarning("%s: %s", qPrintable(failure), currentExceptionText().c_str());
    }
    if (!done && !progress.wasCanceled()) {
        QMessageBox::warning(this, windowTitle(), failure);
    }
}

void PreviewWindow::print() {
    QPrinter& target = printer();
    QPrintDialog dialog(&target, this);
    dialog.setMinMax(1, document_->pageCount());
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage);
    offerNoPagesBox(dialog);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    runWithProgress(QStringLiteral("Imprimindo..."), QStringLiteral("Não foi possível imprimir."),
                    [&](const KeepGoing& keepGoing) {
                        const std::vector<int> pages =
                            chosenPages(target, document_->pageCount(), view_->currentPage());
                        return printReport(*document_, target, pages, keepGoing);
                    });
}

void PreviewWindow::saveAsPdf() {
    const QString path = QFileDialog::getSaveFileName(
        this, QStringLiteral("Salvar como PDF"),
        QDir::home().filePath(QCoreApplication::applicationName() + QStringLiteral(".pdf")),
        QStringLiteral("Documentos PDF (*.pdf)"));
    if (path.isEmpty()) {
        return;
    }
    runWithProgress(
        QStringLiteral("Gravando o PDF..."),
        QStringLiteral("Não foi possível gravar o arquivo \"%1\".").arg(path),
        [&](const KeepGoing& keepGoing) { return writePdf(*document_, path, keepGoing); });
}
