#pragma once

#include "data/guide/guide_programme.h"

#include <QFile>
#include <QList>
#include <QStringView>

#include <memory>

// A playlist's guide as the import wrote it (layout in guide_file_format.h), mapped into memory:
// a channel's programmes are read from the file when asked for, so opening a guide of a gigabyte
// costs its tables only. Immutable once open, so any thread may read it. A missing, truncated or
// damaged file opens as no guide at all.
class GuideFile {
public:
    static std::unique_ptr<GuideFile> open(const QString& path);
    ~GuideFile();

    // The channel's programmes in time order; empty when it has none.
    QList<GuideProgramme> programmes(QStringView key) const;
    // Which source (in priority order) gave the channel its guide; -1 when it has none.
    int sourceOf(QStringView key) const;
    int channelCount() const;
    qint64 programmeCount() const;

private:
    GuideFile() = default;
    bool validate();
    qint64 find(QStringView key) const;

    QFile m_file;
    const uchar* m_data = nullptr;
    qint64 m_size = 0;
    quint32 m_channelCount = 0;
    quint64 m_programmeCount = 0;
    qint64 m_textsEnd = 0;
    const uchar* m_channels = nullptr;
    const uchar* m_programmes = nullptr;
    const uchar* m_keys = nullptr;
    qint64 m_keysSize = 0;
};
