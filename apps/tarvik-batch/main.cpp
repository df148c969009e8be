#include <memory>

#include "batch/batch.h"
#include "tarvik/program.h"

namespace {

// Tarvik's real forms, driven by a script.
class TarvikHost : public batch::Host {
public:
    explicit TarvikHost(platform::Services& services) : program_(services) { program_.show(); }
    formkit::Forms& forms() override { return program_.forms(); }
    bool confirmReport() override { return program_.confirmReport(); }

private:
    tarvik::TarvikProgram program_;
};

}  // namespace

int main(int argc, char** argv) {
    return batch::main(argc, argv, [](platform::Services& services) {
        return std::make_unique<TarvikHost>(services);
    });
}
