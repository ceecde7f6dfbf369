#pragma once

#include <QMainWindow>
#include <QPrinter>
#include <functional>
#include <memory>

#include "layout_model/preview_settings.h"
#include "report_document.h"

class PageView;
class QAction;
class QLabel;
class QSpinBox;

// The window in which a layout's pages are previewed, printed and saved as PDF. It offers no
// page setup: every page prints on the layout's own sheet, as shown. It deletes itself when
// closed, and keeps the layout instance it shows alive until then.
class PreviewWindow : public QMainWindow {
    Q_OBJECT

public:
    PreviewWindow(std::shared_ptr<const ReportDocument> document, const PreviewSettings& settings,
                  std::shared_ptr<const void> instance);

    // Shows the window in the state its settings ask for.
    void open();

    PageView* pageView() const { return view_; }

private:
    void createToolBar();
    void showPage(int index);
    void updatePageControls();
    void print();
    void saveAsPdf();
    QPrinter& printer();
    // Runs a job page by page behind a progress dialog that can cancel it; shows the failure
    // text unless the operator cancelled. job(keepGoing) returns whether it succeeded.
    using KeepGoing = std::function<bool(int done, int total)>;
    void runWithProgress(const QString& label, const QString& failure,
                         const std::function<bool(const KeepGoing&)>& job);

    std::shared_ptr<const ReportDocument> document_;
    std::shared_ptr<const void> instance_;
    PreviewSettings settings_;
    PageView* view_;
    QSpinBox* pageBox_ = nullptr;
    QLabel* zoomLabel_ = nullptr;
    QAction* first_ = nullptr;
    QAction* previous_ = nullptr;
    QAction* next_ = nullptr;
    QAction* last_ = nullptr;
    std::unique_ptr<QPrinter> printer_;  // made on first use; keeps the operator's printer
};
