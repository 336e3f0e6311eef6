// Fuzz harness for the print template loader: any bytes are refused with a
// message or load into a template that saves and loads back to itself.
#include "print/gui/template.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using tallow::Template;
    const auto loaded = Template::load(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (!loaded) {
        if (loaded.error().description().isEmpty())
            std::abort(); // a refusal always says why
        return 0;
    }
    const auto again = Template::load(loaded.value().save());
    if (!again || !(again.value() == loaded.value()))
        std::abort(); // what was read is written back to the same
    return 0;
}
