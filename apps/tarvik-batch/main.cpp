// SPDX-License-Identifier: GPL-3.0-or-later
#include <memory>

#include "batch/batch.h"
#include "batch/lookup.h"
#include "batch/script_line.h"
#include "pdfreport/report_document.h"
#include "spantable/window/table_export.h"
#include "spantable/window/table_window.h"
#include "tarvik/program.h"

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

    // The span table window's export, as if the file dialog had answered PATH; a
    // relative PATH is taken in the report's folder.
    void exportTo(const QString& file) override {
        const QString path = batch::inReportFolder(file, services_);
        auto* table = qobject_cast<spantable::TableWindow*>(
            batch::usableControl(program_.forms(), QStringLiteral("Table.Export")).window());
        if (!table) throw batch::Refusal(QStringLiteral("Table.Export is unknown"));
        if (!spantable::exportFormatOf(path))
            throw batch::Refusal(file + QStringLiteral(" is not a .csv, .png or .svg file"));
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
    platform::Services& services_;
    tarvik::TarvikProgram program_;
};

}  // namespace

int main(int argc, char** argv) {
    return batch::main(argc, argv, [](platform::Services& services) {
        return std::make_unique<TarvikHost>(services);
    });
}
