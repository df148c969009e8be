// SPDX-License-Identifier: GPL-3.0-or-later
#include <memory>

#include "batch/batch.h"
#include "batch/lookup.h"
#include "batch/script_line.h"
#include "layout/window/layout_window.h"
#include "pdfreport/report_document.h"
#include "spantable/window/table_export.h"
#include "spantable/window/table_window.h"
#include "tarvik/program.h"
#include "wording/span_table.h"

namespace {

// Tarvik's real forms, driven by a script. Its recent cases live only as long
// as the script runs.
class TarvikHost : public batch::Host {
public:
    explicit TarvikHost(platform::Services& services) : services_(services), program_(services) {
        program_.show();
    }
    formkit::Forms& forms() override { return program_.forms(); }

    bool confirmReport() override { return program_.confirmReport(); }
    // The PDF as the menu writes it: with the case's name and a current span table.
    pdfreport::ReportDocument reportDocument() override { return program_.reportDocument(); }

    // `print Layout.Stale`, `print Table.Stale`: whether the layout or the span
    // table is older than its data.
    std::optional<QString> pseudoValue(const QString& name) const override {
        std::optional<bool> stale;
        if (name == QLatin1String(kLayoutStale)) {
            if (const auto* window = qobject_cast<const layout::LayoutWindow*>(
                    program_.forms().form(QStringLiteral("Layout"))))
                stale = window->isStale();
        } else if (name == QLatin1String(kTableStale)) {
            if (const auto* window = qobject_cast<const spantable::TableWindow*>(
                    program_.forms().form(QStringLiteral("Table"))))
                stale = window->stale();
        }
        if (!stale) return std::nullopt;
        return *stale ? QStringLiteral("1") : QStringLiteral("0");
    }

    // A window's export, as if its file dialog had answered PATH: "Layout PATH"
    // the layout's, "Table PATH" and a PATH alone the span table's. A relative
    // PATH is taken in the report's folder.
    void exportTo(const QString& argument) override {
        const bool ofLayout = argument.startsWith(QLatin1String("Layout "));
        const QString file = ofLayout || argument.startsWith(QLatin1String("Table "))
                                 ? argument.section(u' ', 1)
                                 : argument;
        const QString path = batch::inReportFolder(file, services_);
        if (ofLayout) return exportLayout(file, path);
        auto* table = qobject_cast<spantable::TableWindow*>(
            batch::usableControl(program_.forms(), QStringLiteral("Table.Export")).window());
        if (!table) throw batch::Refusal(QStringLiteral("Table.Export is unknown"));
        if (!table->computed()) throw batch::Refusal(QString::fromUtf8(wording::kTableNotComputed));
        refuseUnknownFormat(file, path);
        table->exportTo(path);
    }

    // What "Сохранить как…", "Открыть…" and "Новый" do once a file is chosen.
    void caseAction(batch::Verb verb, const QString& path) override {
        tarvik::DesignCases& cases = program_.cases();
        if (verb == batch::Verb::Save)
            cases.saveTo(path);
        else if (verb == batch::Verb::Open)
            cases.open(path);
        else
            cases.newCase();
    }

private:
    static constexpr const char* kLayoutStale = "Layout.Stale";
    static constexpr const char* kTableStale = "Table.Stale";

    // The layout as CSV, or its plan as SVG or PNG.
    void exportLayout(const QString& file, const QString& path) {
        auto* window = qobject_cast<layout::LayoutWindow*>(
            batch::usableControl(program_.forms(), QStringLiteral("Layout.Export")).window());
        if (!window) throw batch::Refusal(QStringLiteral("Layout.Export is unknown"));
        refuseUnknownFormat(file, path);
        window->exportTo(path);
    }

    static void refuseUnknownFormat(const QString& file, const QString& path) {
        if (!spantable::exportFormatOf(path))
            throw batch::Refusal(file + QStringLiteral(" is not a .csv, .png or .svg file"));
    }

    platform::Services& services_;
    tarvik::TarvikProgram program_;
};

}  // namespace

int main(int argc, char** argv) {
    return batch::main(argc, argv, [](platform::Services& services) {
        return std::make_unique<TarvikHost>(services);
    });
}
