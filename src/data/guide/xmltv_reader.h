#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <string>
#include <vector>

// A push reader for XMLTV guides: fed the XML text piece by piece as it is decompressed, it
// reports each `<channel>` and `<programme>` of the `<tv>` root and keeps nothing else. It is a
// scanner for this one format (figures in docs/guide-import.md): entities, CDATA, comments,
// processing instructions and DOCTYPE are understood, unknown elements are skipped, and the text
// it reports stays UTF-8 with entities resolved. Markup that is not well formed ends the reading
// with the line and byte where it went wrong; what was reported before stays valid.
class XmltvReader {
public:
    struct Channel {
        QByteArray id;
        QList<QByteArray> displayNames;
    };
    struct Programme {
        QByteArray channel;
        QByteArray start;
        QByteArray stop;
        bool hasStop = false;
        // The first of each (another language's variant is ignored).
        QByteArray title;
        QByteArray subTitle;
        QByteArray description;
    };

    class Handler {
    public:
        virtual ~Handler() = default;
        virtual void channel(const Channel& channel) = 0;
        // At a programme's start tag, with only its attributes: false skips its texts.
        virtual bool programmeStarts(const Programme& programme) = 0;
        // At its end tag, when `programmeStarts` wanted it.
        virtual void programme(const Programme& programme) = 0;
    };

    // Longer texts are cut: a description is never a book.
    static constexpr qsizetype maxTextBytes = 16 * 1024;

    explicit XmltvReader(Handler& handler);

    // False once the text is not well formed (the reading stops there).
    bool feed(QByteArrayView xml);
    // The text ended: false when it failed or stopped inside the guide (truncated).
    bool finish();

    bool failed() const { return !m_error.isEmpty(); }
    QString error() const { return m_error; }

private:
    enum class Field { None, DisplayName, Title, SubTitle, Description };

    bool parse(QByteArrayView data, bool final);
    // Each returns the position after what it read, or -1 when more text is needed; on bad
    // markup it sets the error and returns -1.
    qsizetype text(QByteArrayView data, qsizetype at, bool final);
    qsizetype markup(QByteArrayView data, qsizetype at);
    qsizetype startTag(QByteArrayView data, qsizetype at);
    qsizetype endTag(QByteArrayView data, qsizetype at);
    void openElement(QByteArrayView name, QByteArrayView attributes, bool empty);
    void closeElement();
    QByteArrayView openName() const;
    bool attributes(QByteArrayView text);
    void fail(QByteArrayView data, qsizetype at, const QString& reason);
    void appendText(QByteArrayView raw, bool cdata);

    Handler& m_handler;
    QByteArray m_pending; // the unread end of the last piece: a tag, entity or text cut in two
    qint64 m_consumed = 0;  // bytes of the text before the current piece
    qint64 m_lines = 1;     // line of the start of the current piece
    // The open elements: where each name starts in `m_openNames`, which holds them one after another.
    std::vector<quint32> m_open;
    std::string m_openNames;
    bool m_sawRoot = false;
    bool m_rootClosed = false;
    QString m_error;

    Field m_field = Field::None;
    bool m_inChannel = false;
    bool m_inProgramme = false;
    bool m_wantProgramme = false;
    QByteArray* m_capture = nullptr; // where the text of the element being read goes
    QByteArray m_text;
    Channel m_channel;
    Programme m_programme;
    std::vector<std::pair<QByteArrayView, QByteArrayView>> m_attributes;
};
