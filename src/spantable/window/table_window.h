// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>
#include <optional>

#include "formkit/change_watch.h"
#include "platform/messages.h"
#include "spantable/read_snapshot.h"
#include "spantable/table.h"
#include "spantable/window/export_dialog.h"

class QChartView;
class QLabel;
class QLineEdit;
class QTableWidget;

namespace formkit {
class Forms;
}

namespace spantable {

// The span table window, "Table": the lists of radii and wind speeds, the
// table and its chart, and the export. "рассчитать" sweeps the design as both
// forms hold it at that moment; nothing else reads the forms. Once a value the
// table read changes (a field, an option, either list) the table is stale: the
// grid and the chart take the grey look of stale results and the note line
// above the grid says so, until the next "рассчитать".
class TableWindow : public QWidget {
    Q_OBJECT
public:
    using FileChooser = ExportFileChooser;

    // Registers the window with `forms`, whose forms it reads; messages go to
    // `messages`. Without a chooser the export asks with the desktop's file
    // dialog in the current folder.
    TableWindow(formkit::Forms& forms, platform::Messages& messages, QWidget* parent = nullptr,
                FileChooser chooser = {});

    const Table& table() const noexcept { return table_; }
    // The table's cells as the grid shows them.
    const std::vector<std::vector<std::string>>& cellTexts() const noexcept { return cells_; }
    // Whether "рассчитать" has computed a table.
    bool computed() const noexcept { return computed_.has_value(); }
    // Whether a value the table read differs now; false before anything is computed.
    bool stale() const;
    QChartView& chartView() noexcept { return *chart_; }

    // The look follows the data: for values put in without their change events
    // (a case opened, "Новый").
    void showFreshness();

    // What the export does once a file is chosen: CSV, PNG or SVG by the
    // extension. Before anything is computed it says wording::kTableNotComputed, and of a
    // stale table it first asks. A failure is shown as a message; false then,
    // and when the engineer declines.
    bool exportTo(const QString& path);

private:
    // What a computation read beyond the forms: the lists as typed.
    struct Computed {
        ReadSnapshot forms;
        QString radii;
        QString speeds;
    };

    void createControls();
    void fitRows();
    void calculate();
    void exportChosen();
    bool mayExport();
    bool write(const QString& path);
    void showTable();
    void watch(const ReadSnapshot& read);
    void showListMarks();
    void showNotes();
    void tell(const QString& text);

    formkit::Forms& forms_;
    platform::Messages& messages_;
    FileChooser chooser_;
    Table table_;
    std::vector<std::vector<std::string>> cells_;
    std::optional<Computed> computed_;
    formkit::ChangeWatch watched_;
    QLineEdit* radii_ = nullptr;
    QLineEdit* speeds_ = nullptr;
    QLabel* note_ = nullptr;
    QTableWidget* grid_ = nullptr;
    QChartView* chart_ = nullptr;
    QLabel* footnote_ = nullptr;
};

}  // namespace spantable
