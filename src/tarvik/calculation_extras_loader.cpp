// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QLibrary>
#include <QtDebug>

#include "platform/services.h"
#include "tarvik/calculation_extras.h"

namespace tarvik {

namespace {

// In the folder "extras" beside the executable, as the build and the package lay
// it out (a shared object right in the package's program folder would have the
// package run ldconfig for it).
constexpr char kLibrary[] = "extras/tarvik_extras";
constexpr char kEntry[] = "tarvikAddCalculationExtras";

using Entry = CalculationExtras (*)(QAction&, QMenu&, QWidget&, formkit::Forms&,
                                    platform::Services&, pdfreport::DocumentSource&);

}  // namespace

CalculationExtras addCalculationExtras(QAction& tableItem, QMenu& reportMenu,
                                       QWidget& calculationForm, formkit::Forms& forms,
                                       platform::Services& services,
                                       pdfreport::DocumentSource document) {
    // Kept loaded to the end: the windows and actions it makes live on.
    QLibrary library(QDir(services.programFolder).filePath(QLatin1String(kLibrary)));
    const auto entry = reinterpret_cast<Entry>(library.resolve(kEntry));
    if (!entry) {
        qWarning().noquote() << "Tarvik: the span table and the PDF report are missing:"
                             << library.errorString();
        return {};
    }
    return entry(tableItem, reportMenu, calculationForm, forms, services, document);
}

}  // namespace tarvik
