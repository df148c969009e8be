// SPDX-License-Identifier: GPL-3.0-or-later
#include "spantable/window/table_window.h"

#include <QChart>
#include <QChartView>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLegend>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "calcform/report_file.h"
#include "formkit/access.h"
#include "formkit/dialog_buttons.h"
#include "formkit/layout.h"
#include "platform/messages.h"
#include "spantable/window/span_chart.h"
#include "spantable/window/table_export.h"
#include "wording/file_writes.h"
#include "wording/message_box.h"
#include "wording/span_table.h"

namespace spantable {

namespace {

constexpr const char* kInitialRadii =
    "прямая 3000 2500 2000 1500 1200 1000 800 700 600 500 400 300";

QLabel* caption(const char* text, QWidget* parent) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setFont(formkit::fontWith(formkit::Weight::Plain));
    return label;
}

QPushButton* button(const char* name, const char* text, QWidget* parent) {
    auto* pushButton = new QPushButton(QString::fromUtf8(text), parent);
    pushButton->setObjectName(QLatin1String(name));
    pushButton->setFont(formkit::fontWith(formkit::Weight::Bold));
    return pushButton;
}

}  // namespace

TableWindow::FileChooser exportDialogIn(std::function<QString()> folder) {
    return [folder = std::move(folder)](QWidget& parent) {
        const QString name = QStringLiteral("пролеты.csv");
        return QFileDialog::getSaveFileName(
            &parent, QStringLiteral("Экспорт таблицы пролетов"),
            folder ? QDir(folder()).filePath(name) : name,
            QStringLiteral("Таблица CSV (*.csv);;Рисунок PNG (*.png);;Рисунок SVG (*.svg)"));
    };
}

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
    forms_.add(*this);
}

void TableWindow::createControls() {
    radii_ = new QLineEdit(QString::fromUtf8(kInitialRadii), this);
    radii_->setObjectName(QStringLiteral("Radii"));
    speeds_ = new QLineEdit(this);
    speeds_->setObjectName(QStringLiteral("Speeds"));
    QPushButton* calculateButton = button("Calculate", "рассчитать", this);
    QPushButton* exportButton = button("Export", "экспорт…", this);
    formkit::markOpensDialog(*exportButton);

    grid_ = new QTableWidget(this);
    grid_->setObjectName(QStringLiteral("Grid"));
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
    chart_->setMinimumSize(560, 360);

    auto* layout = new QGridLayout(this);
    layout->addWidget(caption("R кривой, м (через пробел или «;», «прямая» для прямой):", this), 0,
                      0);
    layout->addWidget(radii_, 0, 1);
    layout->addWidget(caption("Скорость ветра,м/с (пусто: из окна данных):", this), 1, 0);
    layout->addWidget(speeds_, 1, 1);
    layout->addWidget(calculateButton, 0, 2);
    layout->addWidget(exportButton, 1, 2);
    layout->addWidget(grid_, 2, 0, 1, 3);
    layout->addWidget(chart_, 3, 0, 1, 3);
    layout->addWidget(
        caption("* скорость выше 40 м/с: прогиб опор взят по строке «до 40м/с»", this), 4, 0, 1, 3);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(2, 1);
    layout->setRowStretch(3, 2);

    connect(calculateButton, &QPushButton::clicked, this, &TableWindow::calculate);
    connect(exportButton, &QPushButton::clicked, this, &TableWindow::exportChosen);
    resize(980, 760);
}

void TableWindow::calculate() {
    const RecordingReader forms(forms_);
    std::variant<Table, ListError> computed =
        computeTable(forms, radii_->text().toStdString(), speeds_->text().toStdString());
    if (const auto* error = std::get_if<ListError>(&computed))
        return tell(QString::fromStdString(wording::listErrorText(*error)));
    table_ = std::move(std::get<Table>(computed));
    computedFrom_ = forms.snapshot();
    showTable();
}

void TableWindow::showTable() {
    grid_->clear();
    grid_->setColumnCount(static_cast<int>(table_.columns.size()));
    grid_->setRowCount(static_cast<int>(table_.rows.size()));
    QStringList headers;
    for (const Column& column : table_.columns) headers << QString::fromStdString(column.caption);
    grid_->setHorizontalHeaderLabels(headers);
    for (int r = 0; r < grid_->rowCount(); ++r) {
        const std::vector<std::string>& row = table_.rows[static_cast<std::size_t>(r)];
        for (int c = 0; c < grid_->columnCount(); ++c) {
            auto* item =
                new QTableWidgetItem(QString::fromStdString(row[static_cast<std::size_t>(c)]));
            item->setTextAlignment(Qt::AlignCenter);
            grid_->setItem(r, c, item);
        }
    }
    grid_->resizeColumnsToContents();
    drawChart(*chart_->chart(), table_);
}

void TableWindow::exportChosen() {
    const QString path = chooser_(*this);
    if (!path.isEmpty()) exportTo(path);
}

bool TableWindow::exportTo(const QString& path) {
    const std::optional<ExportFormat> format = exportFormatOf(path);
    if (!format) {
        wording::warn(messages_, wording::exportExtensionRefused(
                                     path.toStdString(), wording::ExportFormats::TableOrChart));
        return false;
    }
    QByteArray bytes;
    switch (*format) {
        case ExportFormat::Csv:
            bytes = csvOf(table_);
            break;
        case ExportFormat::Png:
            bytes = pngOf(*chart_);
            break;
        case ExportFormat::Svg:
            bytes = svgOf(*chart_);
            break;
    }
    if (const auto failure = calcform::saveFile(path, bytes.toStdString())) {
        wording::warn(messages_, wording::notWritten(wording::Output::TableFile, path.toStdString(),
                                                     *failure));
        return false;
    }
    return true;
}

void TableWindow::tell(const QString& text) { wording::tell(messages_, text); }

}  // namespace spantable
