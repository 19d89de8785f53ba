#include "data/content/panel_records.h"
#include "record_lines.h"

// A panel list converted in small runs (elements of the common form read straight from the text)
// must give exactly the records of one QJsonDocument, or fail exactly when it fails. The first
// byte picks the kind of list and the run size, the rest is the body.
namespace {

const ContentMarks& marks() {
    static const ContentMarks marks{
        {QStringLiteral("1"), QStringLiteral("8")}, {QStringLiteral("9")}, {{QStringLiteral("9"), 0.5}}};
    return marks;
}

template <typename Records> std::optional<QStringList> describe(const std::optional<Records>& records) {
    if (!records)
        return std::nullopt;
    QStringList lines;
    RecordLines::append(lines, *records);
    return lines;
}

void expectSame(const std::optional<QStringList>& document, const std::optional<QStringList>& runs) {
    RecordLines::expect(document.has_value() == runs.has_value(),
                        document ? "the runs failed a list the document reads"
                                 : "the runs read a list the document fails");
    if (document)
        RecordLines::expectSame(*document, *runs, "runs against document");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    const int kind = data[0] % 3;
    const qsizetype runBytes = 1 + (data[0] / 3) % 48;
    const QByteArray body(reinterpret_cast<const char*>(data) + 1, qsizetype(size) - 1);
    const qsizetype oneDocument = body.size() + 1;

    if (kind == 2) {
        expectSame(describe(PanelRecords::channels(body, marks(), oneDocument)),
                   describe(PanelRecords::channels(body, marks(), runBytes)));
        describe(PanelRecords::categories(body));
        return 0;
    }
    const ContentsType type = kind == 0 ? ContentsType::movie : ContentsType::series;
    expectSame(describe(PanelRecords::contents(body, type, marks(), oneDocument)),
               describe(PanelRecords::contents(body, type, marks(), runBytes)));
    return 0;
}
