// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

#include "platform/messages.h"
#include "spantable/read_snapshot.h"
#include "spantable/table.h"

class QChartView;
class QLineEdit;
class QTableWidget;

namespace formkit {
class Forms;
}

namespace spantable {

// The span table window, "Table": the lists of radii and wind speeds, the
// table and its chart, and the export. "рассчитать" sweeps the design as both
// forms hold it at that moment; nothing else reads the forms.
class TableWindow : public QWidget {
    Q_OBJECT
public:
    // Asks where to export; the empty text when the engineer cancels.
    using FileChooser = std::function<QString(QWidget& parent)>;

    // Registers the window with `forms`, whose forms it reads; messages go to
    // `messages`. Without a chooser the export asks with the desktop's file
    // dialog in the current folder.
    TableWindow(formkit::Forms& forms, platform::Messages& messages, QWidget* parent = nullptr,
                FileChooser chooser = {});

    const Table& table() const noexcept { return table_; }
    // What the last "рассчитать" read from the forms; nothing before the first.
    // The table is still the forms' own while the forms hold all of it.
    const std::optional<ReadSnapshot>& computedFrom() const noexcept { return computedFrom_; }
    QChartView& chartView() noexcept { return *chart_; }

    // What the export does once a file is chosen: CSV, PNG or SVG by the
    // extension. A failure is shown as a message; false then.
    bool exportTo(const QString& path);

private:
    void createControls();
    void calculate();
    void exportChosen();
    void showTable();
    void tell(const QString& text);

    formkit::Forms& forms_;
    platform::Messages& messages_;
    FileChooser chooser_;
    Table table_;
    std::optional<ReadSnapshot> computedFrom_;
    QLineEdit* radii_ = nullptr;
    QLineEdit* speeds_ = nullptr;
    QTableWidget* grid_ = nullptr;
    QChartView* chart_ = nullptr;
};

// The desktop's file dialog of the export, offering "пролеты.csv" in the
// folder that `folder` gives at each export (the current folder without it).
TableWindow::FileChooser exportDialogIn(std::function<QString()> folder);

}  // namespace spantable
