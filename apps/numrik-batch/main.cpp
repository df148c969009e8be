// SPDX-License-Identifier: GPL-3.0-or-later
// numrik-batch: runs a script against Numrik's real window, headless.
#include <memory>

#include "batch/batch.h"
#include "calculator/window/calculator_form.h"
#include "formkit/access.h"

namespace {

// The calculator form, its controls named without the form ("txtExpression").
class NumrikHost : public batch::Host {
public:
    explicit NumrikHost(platform::Services& services)
        : forms_(QStringLiteral("Form1")), form_(services) {
        forms_.add(form_);
        form_.show();  // as at the start of the program
    }

    formkit::Forms& forms() override { return forms_; }

    std::optional<QString> pseudoValue(const QString& name) const override {
        if (name == QStringLiteral("Postfix")) return form_.postfix();
        return std::nullopt;
    }

    QString caretControl() const override { return QStringLiteral("txtExpression"); }

private:
    formkit::Forms forms_;
    calculator::CalculatorForm form_;
};

}  // namespace

int main(int argc, char** argv) {
    return batch::main(argc, argv,
                       [](platform::Services& services) -> std::unique_ptr<batch::Host> {
                           return std::make_unique<NumrikHost>(services);
                       });
}
