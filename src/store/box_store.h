#pragma once

#include "store/box.h"

#include <QHash>
#include <QString>
#include <memory>
#include <mutex>

// The process-wide set of open boxes: opening a box that is already open returns the same
// box, and a box being opened on another thread is waited for.
class BoxStore {
public:
    static BoxStore& instance();

    // Throws BoxError when the box cannot be opened.
    std::shared_ptr<Box> open(const QString& directory, const QString& name);
    void close(const QString& directory, const QString& name);
    // Flushes and closes every open box (normal exit).
    void closeAll();

private:
    std::mutex m_mutex;
    QHash<QString, std::shared_ptr<Box>> m_boxes;
};
