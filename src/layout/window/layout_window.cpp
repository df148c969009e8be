// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/window/layout_window.h"

#include <QEvent>
#include <QEventLoop>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <array>
#include <atomic>
#include <new>
#include <thread>

#include "calcform/report_file.h"
#include "fields/field_table.h"
#include "formkit/access.h"
#include "formkit/dialog_buttons.h"
#include "formkit/layout.h"
#include "formkit/multi_line.h"
#include "formkit/window_controls.h"
#include "layout/cells.h"
#include "layout/inputs.h"
#include "layout/piece_spans.h"
#include "layout/plan/plan_export.h"
#include "layout/plan/plan_pane.h"
#include "layout/plan/plan_view.h"
#include "platform/messages.h"
#include "spantable/window/export_dialog.h"
#include "spantable/window/table_export.h"
#include "wording/file_writes.h"
#include "wording/layout.h"
#include "wording/message_box.h"

namespace layout {

namespace {

// A search that ends sooner shows no progress: it would only flicker.
constexpr int kProgressDelayMs = 500;
// The window thread polls the search's counter at this pace, so the search thread never has to
// touch a widget.
constexpr int kProgressTickMs = 100;
// The bar's full range: a share of 0.25 is stored and shown as 250.
constexpr int kProgressSteps = 1000;
constexpr int kListHeight = 150;

struct ExportFilter {
    const char* filter;
    const char* suffix;
};

// exportTo picks the format from the path's extension, not from the filter chosen in the dialog,
// so a suffix listed here has to be one that spantable::exportFormatOf recognises.
constexpr std::array kExportFilters{
    ExportFilter{"Таблица CSV (*.csv)", "csv"},
    ExportFilter{"План SVG (*.svg)", "svg"},
    ExportFilter{"План PNG (*.png)", "png"},
};

// The chooser used when the constructor is given none. Filters and suffixes are built in one pass,
// so equal positions in the two lists belong together.
QString chooseWithDialog(QWidget& parent) {
    QStringList filters;
    QStringList suffixes;
    for (const ExportFilter& filter : kExportFilters) {
        filters << QString::fromUtf8(filter.filter);
        suffixes << QLatin1String(filter.suffix);
    }
    return spantable::chosenExportFile(parent, QStringLiteral("Экспорт раскладки опор"),
                                       QStringLiteral("раскладка.csv"), filters, suffixes);
}

QWidget* inputField(const InputField& field, QWidget* parent) {
    QWidget* control = nullptr;
    // This relies on the order of Input: the values up to Fixed are the lists of many lines, and
    // those after it are single values. Moving an enumerator across Fixed changes the kind of
    // widget it gets.
    if (field.input <= Input::Fixed) {
        auto* list = new QPlainTextEdit(parent);
        list->setTabChangesFocus(true);  // a pasted tab still separates words
        list->setLineWrapMode(QPlainTextEdit::NoWrap);
        list->setMaximumHeight(kListHeight);  // the grid below takes the rest
        formkit::markMultiLine(*list);
        control = list;
    } else {
        auto* edit = new QLineEdit(QString::fromUtf8(field.initial), parent);
        edit->setMaximumWidth(80);
        control = edit;
    }
    control->setObjectName(QString::fromUtf8(fields::ownName(field.control)));
    return control;
}

// `inputs` must hold one text for each Input value, in the order of the enum, as inputTexts
// returns them. The index is not checked.
HaulTexts haulTexts(const std::vector<std::string>& inputs) {
    const auto at = [&inputs](Input input) { return inputs[static_cast<std::size_t>(input)]; };
    return HaulTexts{at(Input::Track),     at(Input::Zones),         at(Input::Fixed),
                     at(Input::Step),      at(Input::MaxDifference), at(Input::MinSpan),
                     at(Input::MaxSection)};
}

}  // namespace

// An empty chooser falls back to the dialog; a caller that passes its own decides the export path
// without one. The window joins `forms_` last, once it has its name and its controls.
LayoutWindow::LayoutWindow(formkit::Forms& forms, platform::Messages& messages, QWidget* parent,
                           FileChooser chooser)
    : QWidget(parent, Qt::Window),
      forms_(forms),
      messages_(messages),
      chooser_(chooser ? std::move(chooser) : FileChooser(chooseWithDialog)) {
    setObjectName(QString::fromUtf8(fields::formName(kInputFields.front().control)));
    setWindowTitle(QStringLiteral("Раскладка опор"));
    setFont(formkit::classicFont());
    createControls();
    forms_.add(*this);
}

LayoutWindow::~LayoutWindow() = default;

void LayoutWindow::createControls() {
    // `inputs_` is filled in the order of kInputFields but looked up by the value of Input, so the
    // table must list its fields in the enum's order.
    for (const InputField& field : kInputFields) inputs_.push_back(inputField(field, this));
    const auto input = [this](Input which) { return inputs_[static_cast<std::size_t>(which)]; };

    auto* lists = new QGridLayout;
    for (const Input list : {Input::Track, Input::Zones, Input::Fixed}) {
        // The enum value doubles as the grid column, with the caption in row 0 and the field below
        // it in row 1.
        const int column = static_cast<int>(list);
        lists->addWidget(formkit::plainCaption(wording::inputCaption(list), this), 0, column);
        lists->addWidget(input(list), 1, column);
        // Stretches of 3, 2 and 2 share out the width: of 700 pixels the track gets about 300 and
        // the other two lists about 200 each.
        lists->setColumnStretch(column, list == Input::Track ? 3 : 2);
    }

    auto* rules = new QHBoxLayout;
    for (const Input rule :
         {Input::Step, Input::MaxDifference, Input::MinSpan, Input::MaxSection}) {
        rules->addWidget(formkit::plainCaption(wording::inputCaption(rule), this));
        rules->addWidget(input(rule));
        rules->addSpacing(8);
    }
    rules->addStretch(1);
    calculate_ = formkit::boldButton("Calculate", "разложить", this);
    QPushButton* exportButton = formkit::boldButton("Export", "экспорт…", this);
    formkit::markOpensDialog(*exportButton);
    rules->addWidget(calculate_);
    rules->addWidget(exportButton);

    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("Progress"));
    progress_->setRange(0, kProgressSteps);
    progress_->setTextVisible(false);
    cancel_ = formkit::boldButton("Cancel", "отмена", this);
    auto* searching = new QHBoxLayout;
    searching->addWidget(progress_, 1);
    searching->addWidget(cancel_);
    // Both stay hidden until a search has outlasted kProgressDelayMs.
    progress_->hide();
    cancel_->hide();

    staleNote_ = formkit::plainCaption(wording::staleNote(), this);
    staleNote_->setObjectName(QStringLiteral("StaleNote"));
    staleNote_->hide();

    grid_ = new QTableWidget(this);
    grid_->setObjectName(QStringLiteral("Supports"));
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->verticalHeader()->setVisible(false);
    grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 6);
    grid_->horizontalHeader()->setDefaultAlignment(
        Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    grid_->horizontalHeader()->setStretchLastSection(true);
    // The same column list sets the grid's width here and the header row of the CSV export.
    // showLayout reads one cell for each column, so supportCells must return at least this many.
    grid_->setColumnCount(static_cast<int>(kSupportColumns.size()));
    QStringList headers;
    for (const std::string_view column : kSupportColumns) headers << QString::fromUtf8(column);
    grid_->setHorizontalHeaderLabels(headers);

    splitter_ = new QSplitter(Qt::Vertical, this);
    splitter_->setObjectName(QStringLiteral("Splitter"));
    splitter_->setChildrenCollapsible(false);
    splitter_->addWidget(grid_);
    plan_ = new plan::PlanPane(*grid_, this);
    splitter_->addWidget(plan_);

    summary_ = formkit::plainCaption({}, this);
    summary_->setObjectName(QStringLiteral("Summary"));
    summary_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists);
    layout->addLayout(rules);
    layout->addLayout(searching);
    layout->addWidget(staleNote_);
    layout->addWidget(splitter_, 1);
    layout->addWidget(summary_);

    connect(calculate_, &QPushButton::clicked, this, &LayoutWindow::calculate);
    connect(exportButton, &QPushButton::clicked, this, &LayoutWindow::exportChosen);
    // Connected last, because showStaleness touches the note, the grid, the summary and the plan,
    // which must all exist by then. The cast to QLineEdit holds because inputField makes only
    // these two kinds of widget.
    for (QWidget* field : inputs_) {
        if (auto* list = qobject_cast<QPlainTextEdit*>(field))
            connect(list, &QPlainTextEdit::textChanged, this, &LayoutWindow::showStaleness);
        else
            connect(static_cast<QLineEdit*>(field), &QLineEdit::textChanged, this,
                    &LayoutWindow::showStaleness);
    }
    resize(980, 700);
}

// The texts come in the order of `inputs_`. They serve both as the input of a calculation and as
// the record that isStale compares with later.
std::vector<std::string> LayoutWindow::inputTexts() const {
    std::vector<std::string> texts;
    for (const QWidget* field : inputs_)
        texts.push_back(formkit::controlText(*field).toStdString());
    return texts;
}

// Reads the inputs and the design, searches, and only on success replaces the layout and what it
// was computed from. Each failure or cancellation returns before that, so the previous result
// stays on display and can still be exported.
void LayoutWindow::calculate() {
    // The wait for the search runs an event loop, so this method can be entered again meanwhile.
    // The disabled button stops clicks only; this stops other callers too.
    if (searching_) return;
    // Taken once, before the search: the fields stay editable while it runs, and the result must
    // be judged against the texts it was really made from.
    const std::vector<std::string> inputs = inputTexts();
    // The reader notes what is read from the other forms. Its snapshot later tells whether the
    // layout still holds and which controls to watch.
    const spantable::RecordingReader design(forms_);
    const auto read = readHaulWithSpans(design, haulTexts(inputs));
    if (const auto* failure = std::get_if<InputFailure>(&read))
        return tell(wording::failureText(*failure));
    if (const auto* failure = std::get_if<WiresFailure>(&read))
        return tell(wording::failureText(*failure));
    // These are references into `read`, which lives until the end of this method and so outlasts
    // the search thread that uses them.
    const auto& [haul, spans] = std::get<HaulWithSpans>(read);
    SearchOutcome outcome = searchOffTheWindowsThread(haul, spans);
    if (const auto* none = std::get_if<NoLayout>(&outcome))
        return tell(wording::failureText(*none, haul));
    if (const auto* tooLarge = std::get_if<TooLarge>(&outcome))
        return tell(wording::failureText(*tooLarge, haul));
    if (std::holds_alternative<Cancelled>(outcome)) return;
    layout_ = std::move(std::get<Layout>(outcome));
    // Set before watchSources, which dereferences it, and before showStaleness, which clears the
    // grey look of an older result or sets it at once if an input was edited during the search.
    computedFrom_ = Computed{design.snapshot(), inputs};
    showLayout();
    watchSources();
    showStaleness();
    emit laidOut();
}

// The search runs on a thread of its own while this one goes on serving the
// windows; the button returns only with its outcome, so that whoever pressed
// it (a script among them) sees the layout at once.
SearchOutcome LayoutWindow::searchOffTheWindowsThread(const Haul& haul,
                                                      const std::vector<PieceSpan>& spans) {
    // The two atomics are the only data both threads use while the search runs. `outcome` needs no
    // lock: the search thread alone writes it, and this thread reads it only after the join.
    std::atomic<bool> cancelled{false};
    std::atomic<int> done{0};
    std::optional<SearchOutcome> outcome;
    QEventLoop waiting;
    std::thread search([&] {
        const SearchControl control{
            [&done](double share) { done = static_cast<int>(share * kProgressSteps); }, &cancelled};
        try {
            outcome = layOut(haul, spans, control);
        } catch (const std::bad_alloc&) {
            // An exception that left the thread's function would end the program, so running out
            // of memory becomes an outcome, with both counts left at 0.
            outcome = TooLarge{};
        }
        // Queued, so that quit runs in this window's thread, from within the loop. If the search
        // ends before exec starts, the call waits in the event queue; a direct quit at that point
        // would be lost and exec would wait on.
        QMetaObject::invokeMethod(&waiting, &QEventLoop::quit, Qt::QueuedConnection);
    });

    searching_ = true;
    calculate_->setEnabled(false);
    progress_->setValue(0);
    // The timer dies with this method, so a search that takes 300 ms returns before the bar ever
    // appears.
    QTimer appear;
    appear.setSingleShot(true);
    connect(&appear, &QTimer::timeout, this, [this] {
        progress_->show();
        cancel_->show();
    });
    appear.start(kProgressDelayMs);
    QTimer tick;
    connect(&tick, &QTimer::timeout, this, [this, &done] { progress_->setValue(done); });
    tick.start(kProgressTickMs);
    // `cancel_` outlives this call while the lambda refers to the local `cancelled`, so the
    // connection must be cut before returning. The two timers are locals, and their connections go
    // with them.
    const QMetaObject::Connection cancelling =
        connect(cancel_, &QPushButton::clicked, this, [&cancelled] { cancelled = true; });
    waiting.exec();
    // The program may be ending, which leaves every loop at once.
    cancelled = true;
    // The thread uses this method's locals, so it must have finished before they go, and
    // destroying a std::thread that was not joined would end the program. After a normal end the
    // cancel flag changes nothing, as the outcome is already stored.
    search.join();
    disconnect(cancelling);
    progress_->hide();
    cancel_->hide();
    calculate_->setEnabled(true);
    searching_ = false;
    return outcome.value_or(Cancelled{});
}

// Needs `layout_` to be set. Fills one row for each support and passes the same layout to the
// summary and the plan, so the three agree.
void LayoutWindow::showLayout() {
    grid_->clearContents();
    grid_->setRowCount(static_cast<int>(layout_->supports.size()));
    for (int r = 0; r < grid_->rowCount(); ++r) {
        const std::vector<std::string> cells = supportCells(*layout_, static_cast<std::size_t>(r));
        for (int c = 0; c < grid_->columnCount(); ++c) {
            auto* item =
                new QTableWidgetItem(QString::fromStdString(cells[static_cast<std::size_t>(c)]));
            item->setTextAlignment(c + 1 == grid_->columnCount() ? Qt::AlignLeft | Qt::AlignVCenter
                                                                 : Qt::AlignCenter);
            grid_->setItem(r, c, item);
        }
    }
    // Done after the filling, since the widths are taken from the cells' contents.
    grid_->resizeColumnsToContents();
    summary_->setText(QString::fromStdString(summaryText(layout_->summary)));
    plan_->showLayout(*layout_);
}

// False until a first layout exists. The inputs are compared as texts, so typing an old text back
// makes the result current again without a new calculation.
bool LayoutWindow::isStale() const {
    return computedFrom_ &&
           (!computedFrom_->design.stillHolds(forms_) || computedFrom_->inputs != inputTexts());
}

// The grey look of a stale result, as the calculation form's fields take it.
void LayoutWindow::showStaleness() {
    const bool stale = isStale();
    staleNote_->setVisible(stale);
    QFont font = grid_->font();
    font.setItalic(stale);
    grid_->setFont(font);
    QPalette palette = grid_->palette();
    palette.setColor(QPalette::Text, stale ? QColor(0x80, 0x80, 0x80) : QColor(Qt::black));
    grid_->setPalette(palette);
    summary_->setEnabled(!stale);
    plan_->view().setStale(stale);
}

// Each control of the design the layout read tells its changes; a case opened
// or made new restores values without their events and calls showStaleness
// after.
void LayoutWindow::watchSources() {
    // Called after each successful calculation, because the set of controls read belongs to that
    // calculation's snapshot.
    sourceWatch_.watch(forms_, computedFrom_->design.controls(), *this,
                       [this] { showStaleness(); });
}

bool LayoutWindow::event(QEvent* event) {
    // Catches changes that came without a signal: whenever the window is shown or activated, the
    // comparison is made afresh. The event still goes on to QWidget.
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show) showStaleness();
    return QWidget::event(event);
}

void LayoutWindow::exportChosen() {
    const QString path = chooser_(*this);
    // An empty path means that no file was chosen, which is no error and gets no message.
    if (!path.isEmpty()) exportTo(path);
}

// Returns true only when the file was written. The checks for a layout, a known extension and a
// stale result come first, so a refusal there leaves the file system untouched.
bool LayoutWindow::exportTo(const QString& path) {
    if (!layout_) {
        tell(wording::nothingToExport());
        return false;
    }
    const std::optional<spantable::ExportFormat> format = spantable::exportFormatOf(path);
    if (!format) {
        wording::warn(messages_, wording::exportExtensionRefused(
                                     path.toStdString(), wording::ExportFormats::TableOrChart));
        return false;
    }
    // Asked only about a stale result; any answer but Yes ends the export without a further
    // message.
    if (isStale() && wording::ask(messages_, wording::staleExportQuestion(),
                                  platform::Choice::YesNo) != platform::Answer::Yes)
        return false;
    QByteArray bytes;
    switch (*format) {
        case spantable::ExportFormat::Csv: {
            // The header row, one row for each support, then a row with the summary as its single
            // cell: a layout of 5 supports gives 7 rows.
            std::vector<std::vector<std::string>> rows{
                {kSupportColumns.begin(), kSupportColumns.end()}};
            for (std::size_t s = 0; s < layout_->supports.size(); ++s)
                rows.push_back(supportCells(*layout_, s));
            rows.push_back({summaryText(layout_->summary)});
            bytes = spantable::csvOf(rows);
            break;
        }
        case spantable::ExportFormat::Svg:
            bytes = plan::svgOf(plan_->view().scene());
            break;
        case spantable::ExportFormat::Png:
            bytes = plan::pngOf(plan_->view().scene());
            // Empty bytes mean that the picture could not be made. Stopping here keeps an empty
            // file from being written in its place.
            if (bytes.isEmpty()) {
                wording::warn(messages_,
                              wording::notWritten(wording::Output::TableFile, path.toStdString(),
                                                  platform::OutputFailure::NoMemoryForPicture));
                return false;
            }
            break;
    }
    // A value returned here is the failure; an empty result means the file was written.
    if (const auto failure = calcform::saveFile(path, bytes.toStdString())) {
        wording::warn(messages_, wording::notWritten(wording::Output::TableFile, path.toStdString(),
                                                     *failure));
        return false;
    }
    return true;
}

void LayoutWindow::tell(const std::string& text) { wording::tell(messages_, text); }

}  // namespace layout
