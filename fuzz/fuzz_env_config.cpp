#include "core/config/env_config.h"
#include "record_lines.h"

// A `.env` file of any bytes reads to some set of values; keys are never empty.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QHash<QString, QString> values =
        EnvConfig::parse(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        RecordLines::expect(!it.key().isEmpty(), "an empty key was read");
    return 0;
}
