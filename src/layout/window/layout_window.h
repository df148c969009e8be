// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "formkit/change_watch.h"
#include "layout/layout.h"
#include "layout/search.h"
#include "spantable/read_snapshot.h"
#include "spantable/window/export_dialog.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSplitter;
class QTableWidget;

namespace formkit {
class Forms;
}
namespace platform {
class Messages;
}

namespace layout {

namespace plan {
class PlanPane;
}

// The support layout window, "Layout": the track plan, the zones, the fixed
// supports and the rules, the grid of supports and the summary, and the
// export. "разложить" reads the design as the forms hold it at that moment
// and lays the haul out off the window's thread; a layout older than its data
// stays shown, marked stale.
class LayoutWindow : public QWidget {
    Q_OBJECT
public:
    using FileChooser = spantable::ExportFileChooser;

    // Registers the window with `forms`, whose design it reads; messages go
    // to `messages`. Without a chooser the export asks with the desktop's file dialog.
    LayoutWindow(formkit::Forms& forms, platform::Messages& messages, QWidget* parent = nullptr,
                 FileChooser chooser = {});
    ~LayoutWindow() override;

    // The last layout computed; nothing before the first.
    const std::optional<Layout>& layout() const noexcept { return layout_; }
    // Whether a value the layout was computed from differs now (false with no layout).
    bool isStale() const;
    // The grid of supports sits in the first pane, the plan in the second.
    QSplitter& splitter() noexcept { return *splitter_; }
    QTableWidget& grid() noexcept { return *grid_; }

    // What the export does once a file is chosen: the layout as CSV, or its
    // plan as SVG or PNG, by the extension, after the question when it is
    // stale. A failure is shown as a message; false then.
    bool exportTo(const QString& path);

    // Shows whether the layout is stale. The window follows the changes of
    // the values it read by their events; whoever restores values without
    // them (opening a case) calls this after.
    void showStaleness();

signals:
    // A new layout is shown.
    void laidOut();

protected:
    bool event(QEvent* event) override;

private:
    struct Computed {
        spantable::ReadSnapshot design;
        std::vector<std::string> inputs;
    };

    void createControls();
    void calculate();
    SearchOutcome searchOffTheWindowsThread(const Haul& haul, const std::vector<PieceSpan>& spans);
    void exportChosen();
    void showLayout();
    void watchSources();
    std::vector<std::string> inputTexts() const;
    void tell(const std::string& text);

    formkit::Forms& forms_;
    platform::Messages& messages_;
    FileChooser chooser_;
    std::optional<Layout> layout_;
    std::optional<Computed> computedFrom_;
    std::vector<QWidget*> inputs_;  // in the order of kInputFields
    QPushButton* calculate_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QLabel* staleNote_ = nullptr;
    QSplitter* splitter_ = nullptr;
    QTableWidget* grid_ = nullptr;
    plan::PlanPane* plan_ = nullptr;
    QLabel* summary_ = nullptr;
    formkit::ChangeWatch sourceWatch_;
    bool searching_ = false;
};

}  // namespace layout
