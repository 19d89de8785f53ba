#pragma once

#include "core/store/box.h"

#include <QHash>
#include <QString>
#include <memory>
#include <mutex>

// The set of open boxes of one process (start-up owns it): opening a box that is already open
// returns the same box, and a box being opened on another thread is waited for.
class BoxStore {
public:
    BoxStore() = default;
    BoxStore(const BoxStore&) = delete;
    BoxStore& operator=(const BoxStore&) = delete;

    // Throws BoxError when the box cannot be opened.
    std::shared_ptr<Box> open(const QString& directory, const QString& name);
    void close(const QString& directory, const QString& name);
    // Flushes and closes every open box (normal exit).
    void closeAll();

private:
    std::mutex m_mutex;
    QHash<QString, std::shared_ptr<Box>> m_boxes;
};
