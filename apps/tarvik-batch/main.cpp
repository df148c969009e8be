#include <memory>

#include "batch/batch.h"
#include "batch/script_line.h"
#include "tarvik/program.h"

namespace {

// Tarvik's real forms, driven by a script. Its recent cases live only as long
// as the script runs.
class TarvikHost : public batch::Host {
public:
    explicit TarvikHost(platform::Services& services) : program_(services) { program_.show(); }
    formkit::Forms& forms() override { return program_.forms(); }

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
    tarvik::TarvikProgram program_;
};

}  // namespace

int main(int argc, char** argv) {
    return batch::main(argc, argv, [](platform::Services& services) {
        return std::make_unique<TarvikHost>(services);
    });
}
