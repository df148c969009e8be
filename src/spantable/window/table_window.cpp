// SPDX-License-Identifier: GPL-3.0-or-later
#include "spantable/window/table_window.h"

#include <QChart>
#include <QChartView>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLegend>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "calcform/report_file.h"
#include "formkit/access.h"
#include "formkit/dialog_buttons.h"
#include "formkit/field_marks.h"
#include "formkit/layout.h"
#include "formkit/window_controls.h"
#include "platform/messages.h"
#include "spantable/lists.h"
#include "spantable/window/chart_tooltips.h"
#include "spantable/window/export_dialog.h"
#include "spantable/window/grid_marks.h"
#include "spantable/window/span_chart.h"
#include "spantable/window/table_export.h"
#include "wording/file_writes.h"
#include "wording/message_box.h"
#include "wording/questions.h"
#include "wording/span_table.h"

namespace spantable {

namespace {

// Computes the span table from the two typed lists and the forms, shows it as a grid and a chart,
// and writes it to a file. calculate() fills table_, cells_ and computed_ together, and the
// drawing, the notes and the export work from these without computing again. Staleness is not
// stored: stale() compares the kept inputs with the present ones at each call, so typing the old
// radii back undoes the staleness that changing them caused. createControls() must run before any
// other method, since the widget pointers are null until then.
constexpr const char* kInitialRadii =
    "прямая 3000 2500 2000 1500 1200 1000 800 700 600 500 400 300";

// The length is passed along because a string_view need not end with a null character.
QString noteOf(std::string_view words) {
    return QString::fromUtf8(words.data(), static_cast<qsizetype>(words.size()));
}
const QString kStaleNote = noteOf(wording::kStaleTableNote);
const QString kImplausibleNote = noteOf(wording::kImplausibleValuesNote);
const QString kProfileZigzagsNote = noteOf(wording::kProfileZigzagsNote);

// The size the window opens with, less where the screen is smaller; with its
// frame it fits a 1024×768 screen.
constexpr QSize kOpeningSize(960, 640);
// What the window manager's frame and a panel take of the screen, at most.
constexpr QSize kFrameAllowance(40, 110);
// The rows the grid shows at the window's smallest size.
constexpr int kRowsAlwaysShown = 5;
constexpr QSize kSmallestChart(360, 200);

QString joinedLines(const QStringList& lines) { return lines.join(QLatin1Char('\n')); }

// Warnings sit in two places, one text for each radius and one for each column; an empty text
// means there is none.
bool anyWarning(const Table& table) {
    return std::ranges::any_of(table.radiusWarnings,
                               [](const std::string& w) { return !w.empty(); }) ||
           std::ranges::any_of(table.columns, [](const Column& c) { return !c.warning.empty(); });
}

}  // namespace

TableWindow::TableWindow(formkit::Forms& forms, platform::Messages& messages, QWidget* parent,
                         FileChooser chooser)
    : QWidget(parent, Qt::Window),
      forms_(forms),
      messages_(messages),
      chooser_(chooser ? std::move(chooser) : exportDialogIn({})) {
    setObjectName(QStringLiteral("Table"));
    setWindowTitle(QStringLiteral("Таблица пролетов"));
    setFont(formkit::classicFont());
    createControls();
    // Comes last, so that the window joins the forms with its name set and its named controls
    // already made.
    forms_.add(*this);
}

void TableWindow::createControls() {
    radii_ = new QLineEdit(QString::fromUtf8(kInitialRadii), this);
    radii_->setObjectName(QStringLiteral("Radii"));
    speeds_ = new QLineEdit(this);
    speeds_->setObjectName(QStringLiteral("Speeds"));
    QPushButton* calculateButton = formkit::boldButton("Calculate", "рассчитать", this);
    QPushButton* exportButton = formkit::boldButton("Export", "экспорт…", this);
    formkit::markOpensDialog(*exportButton);

    note_ = formkit::plainCaption("", this);
    note_->setObjectName(QStringLiteral("Note"));
    note_->hide();

    grid_ = new QTableWidget(this);
    grid_->setObjectName(QStringLiteral("Grid"));
    drawWarningsOn(*grid_);
    // The export writes cells_, not the grid's items, so a cell edited in place would differ from
    // the file.
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->verticalHeader()->setVisible(false);
    grid_->horizontalHeader()->setDefaultAlignment(
        Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));

    auto* chart = new QChart;
    chart->setTitle(QStringLiteral("Tarvik, м в зависимости от R кривой, м"));
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart_ = new QChartView(chart, this);
    chart_->setObjectName(QStringLiteral("Chart"));
    chart_->setRenderHint(QPainter::Antialiasing);
    chart_->setMinimumSize(kSmallestChart);
    new ChartTooltips(*chart_);

    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->setObjectName(QStringLiteral("Splitter"));
    // Keeps a drag of the handle from shrinking the grid or the chart to nothing.
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(grid_);
    splitter->addWidget(chart_);
    // Height is shared roughly one to two: of 90 more pixels the grid gets about 30 and the chart
    // about 60.
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 2);

    footnote_ = formkit::plainCaption(
        "* скорость выше 40 м/с: прогиб опор взят по строке «до 40м/с»", this);
    footnote_->setObjectName(QStringLiteral("Footnote"));
    footnote_->hide();

    auto* lists = new QGridLayout;
    lists->addWidget(
        formkit::plainCaption("R кривой, м (через пробел или «;», «прямая» для прямой):", this), 0,
        0);
    lists->addWidget(radii_, 0, 1);
    lists->addWidget(formkit::plainCaption("Скорость ветра,м/с (пусто: из окна данных):", this), 1,
                     0);
    lists->addWidget(speeds_, 1, 1);
    lists->addWidget(calculateButton, 0, 2);
    lists->addWidget(exportButton, 1, 2);
    lists->setColumnStretch(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists);
    layout->addWidget(note_);
    layout->addWidget(splitter, 1);
    layout->addWidget(footnote_);

    connect(calculateButton, &QPushButton::clicked, this, &TableWindow::calculate);
    connect(exportButton, &QPushButton::clicked, this, &TableWindow::exportChosen);
    // Connected once the initial radii are in place, so those set off neither handler; hence the
    // direct call of showListMarks() below. textChanged also comes for a text set by code, not
    // just for typing.
    for (QLineEdit* list : {radii_, speeds_}) {
        connect(list, &QLineEdit::textChanged, this, &TableWindow::showListMarks);
        connect(list, &QLineEdit::textChanged, this, &TableWindow::showFreshness);
    }
    showListMarks();
    // Sets the grid's smallest height before minimumSizeHint() is asked for below, so that the
    // window's opening size counts it.
    fitRows();
    // With 1024×768 available this leaves 984×658, and the window opens at 960×640. With 800×600
    // it leaves 760×490. The minimum hint is applied last, so it wins over a screen too small for
    // the controls.
    const QSize screen = this->screen()->availableSize() - kFrameAllowance;
    resize(kOpeningSize.boundedTo(screen).expandedTo(minimumSizeHint()));
}

// Tall enough for the column heads and five rows, whatever the window's size.
void TableWindow::fitRows() {
    const QHeaderView& heads = *grid_->horizontalHeader();
    // Keeps room for a caption wrapped to three lines even where the header's own hint is smaller:
    // with a line spacing of 16 that is at least 56 pixels.
    const int headsHeight =
        std::max(heads.sizeHint().height(), 3 * grid_->fontMetrics().lineSpacing() + 8);
    // The scroll bar is counted whether or not it shows, so that it cannot cover the fifth row.
    // Heads of 56, rows of 30, a frame of 1 and a bar of 14 make 56 + 150 + 2 + 14 = 222.
    grid_->setMinimumHeight(
        headsHeight + kRowsAlwaysShown * grid_->verticalHeader()->defaultSectionSize() +
        2 * grid_->frameWidth() + grid_->horizontalScrollBar()->sizeHint().height());
}

void TableWindow::calculate() {
    // Notes what is read through it, which later tells which controls the table depends on.
    const RecordingReader forms(forms_);
    std::variant<Table, ListError> computed =
        computeTable(forms, radii_->text().toStdString(), speeds_->text().toStdString());
    // Returns before any member is touched, so a list that cannot be read leaves the former table
    // on show and open to export.
    if (const auto* error = std::get_if<ListError>(&computed))
        return tell(QString::fromStdString(wording::listErrorText(*error)));
    table_ = std::move(std::get<Table>(computed));
    // Worded through the same reader: a field's name may depend on what the forms hold.
    cells_ = wording::rowTexts(table_, forms);
    // The snapshot is taken after rowTexts(), so that what the wording read counts towards
    // staleness too.
    computed_ = Computed{forms.snapshot(), radii_->text(), speeds_->text()};
    watch(computed_->forms);
    showTable();
    // Needed after showTable(), which fills the grid and the chart but leaves the grey look and
    // the notes as they were.
    showFreshness();
}

// False while nothing is computed. The lists are compared as typed, not by their numbers: a second
// space between two radii already makes the table stale.
bool TableWindow::stale() const {
    return computed_ &&
           (radii_->text() != computed_->radii || speeds_->text() != computed_->speeds ||
            !computed_->forms.stillHolds(forms_));
}

// Every control the table read tells its changes; values put in without their
// change events come through showFreshness().
void TableWindow::watch(const ReadSnapshot& read) {
    watched_.watch(forms_, read.controls(), *this, [this] { showFreshness(); });
}

void TableWindow::showFreshness() {
    // Shown in its initial state when the table is fresh, which takes the stale look off again.
    formkit::FieldMark mark;
    if (stale()) {
        mark.text = kStaleNote;
        mark.stale = true;
    }
    formkit::showMark(*grid_, mark);
    formkit::showMark(*chart_, mark);
    showNotes();
}

// Judges both lists whichever of them changed. The marks only inform: calculate() hands the texts
// to computeTable() whatever they say.
void TableWindow::showListMarks() {
    const auto markList = [](QLineEdit& list, const std::string& warning) {
        formkit::FieldMark mark;
        mark.text = QString::fromStdString(warning);
        mark.warning = !warning.empty();
        formkit::showMark(list, mark);
    };
    markList(*radii_, wording::listMarkText(radiiMark(radii_->text().toStdString())));
    markList(*speeds_, wording::listMarkText(speedsMark(speeds_->text().toStdString())));
}

void TableWindow::showNotes() {
    QStringList notes;
    if (stale()) notes << kStaleNote;
    // table_ holds only its default value before the first calculation, hence the check. The notes
    // add up: a stale table with a warning gets two lines.
    if (computed() && anyWarning(table_)) notes << kImplausibleNote;
    if (computed() && table_.otherZigzagsInDesign) notes << kProfileZigzagsNote;
    note_->setText(joinedLines(notes));
    note_->setVisible(!notes.isEmpty());
}

// Expects cells_ to match table_ row for row and column for column, as calculate() leaves them;
// the indexes below are not checked.
void TableWindow::showTable() {
    // Removes the items and the heads but keeps the grid's dimensions, so both counts are set
    // anew.
    grid_->clear();
    grid_->setColumnCount(static_cast<int>(table_.columns.size()));
    grid_->setRowCount(static_cast<int>(table_.rows.size()));
    QStringList headers;
    for (const Column& column : table_.columns) headers << QString::fromStdString(column.caption);
    // Creates the header items; before this horizontalHeaderItem() would give null for a new
    // column, and the warnings below need the item.
    grid_->setHorizontalHeaderLabels(headers);
    for (int c = 0; c < grid_->columnCount(); ++c) {
        const std::string& warning = table_.columns[static_cast<std::size_t>(c)].warning;
        if (!warning.empty())
            putWarning(*grid_->horizontalHeaderItem(c), QString::fromStdString(warning));
    }
    for (int r = 0; r < grid_->rowCount(); ++r) {
        const auto row = static_cast<std::size_t>(r);
        for (int c = 0; c < grid_->columnCount(); ++c) {
            auto* item = new QTableWidgetItem(
                QString::fromStdString(cells_[row][static_cast<std::size_t>(c)]));
            item->setTextAlignment(Qt::AlignCenter);
            // The grid takes ownership of the item and deletes the one it replaces.
            grid_->setItem(r, c, item);
        }
        // radiusWarnings may be shorter than the rows; a row beyond its end has no warning. The
        // mark goes on the row's first cell.
        if (row < table_.radiusWarnings.size() && !table_.radiusWarnings[row].empty())
            putWarning(*grid_->item(r, 0), QString::fromStdString(table_.radiusWarnings[row]));
    }
    grid_->resizeColumnsToContents();
    // The new captions can change the height the heads ask for, so the smallest height is worked
    // out again.
    fitRows();
    footnote_->setVisible(std::ranges::any_of(
        table_.columns, [](const Column& column) { return column.beyondDeflections; }));
    drawChart(*chart_->chart(), table_);
}

// Asks about a stale table before the file dialog, then calls write() directly: going through
// exportTo() would put the question twice. An empty path means that no file was chosen.
void TableWindow::exportChosen() {
    if (!mayExport()) return;
    const QString path = chooser_(*this);
    if (!path.isEmpty()) write(path);
}

bool TableWindow::exportTo(const QString& path) { return mayExport() && write(path); }

bool TableWindow::mayExport() {
    if (!computed()) {
        tell(QString::fromUtf8(wording::kTableNotComputed));
        return false;
    }
    // The question comes only for a stale table, and any answer but Yes stops the export.
    return !stale() || wording::ask(messages_, wording::kExportStaleTable,
                                    platform::Choice::YesNo) == platform::Answer::Yes;
}

bool TableWindow::write(const QString& path) {
    // Settled before any bytes are made, so a refused extension leaves the disk untouched.
    const std::optional<ExportFormat> format = exportFormatOf(path);
    if (!format) {
        wording::warn(messages_, wording::exportExtensionRefused(
                                     path.toStdString(), wording::ExportFormats::TableOrChart));
        return false;
    }
    QByteArray bytes;
    // The CSV holds the values as computed, even when the forms have changed since; the pictures
    // are drawn from the chart widget as it stands.
    switch (*format) {
        case ExportFormat::Csv:
            bytes = csvOf(table_, cells_);
            break;
        case ExportFormat::Png:
            bytes = pngOf(*chart_);
            break;
        case ExportFormat::Svg:
            bytes = svgOf(*chart_);
            break;
    }
    // A value here is the failure, and an empty result means the file is written. The conversion
    // keeps the length, so the zero bytes of a PNG survive it.
    if (const auto failure = calcform::saveFile(path, bytes.toStdString())) {
        wording::warn(messages_, wording::notWritten(wording::Output::TableFile, path.toStdString(),
                                                     *failure));
        return false;
    }
    return true;
}

void TableWindow::tell(const QString& text) { wording::tell(messages_, text); }

}  // namespace spantable
