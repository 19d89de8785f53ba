#pragma once

#include "data/guide/guide_file_format.h"

#include <QByteArray>
#include <QSaveFile>
#include <QString>

#include <vector>

// Writes a guide file (layout in guide_file_format.h) under a temporary name: programme texts are
// appended as they come, the tables at the end, and only `commit` puts the file in place of the
// previous one. A writer destroyed before that leaves the previous file as it was.
class GuideFileWriter {
public:
    struct Channel {
        QString key;
        int source = -1;
        std::vector<GuideFileFormat::ProgrammeEntry> programmes; // in time order
    };

    explicit GuideFileWriter(const QString& path);

    // Where the record starts, to be named in a programme entry; -1 once writing failed.
    qint64 appendText(QByteArrayView title, QByteArrayView subTitle, QByteArrayView description);
    // Writes the tables and renames the file into place; false on any write error.
    bool commit(std::vector<Channel> channels);
    QString error() const { return m_error; }

private:
    bool ensureOpen();
    bool flush();

    QSaveFile m_file;
    QByteArray m_buffer;
    qint64 m_flushed = 0; // bytes already handed to the file
    bool m_opened = false;
    QString m_error;
};
