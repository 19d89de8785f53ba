/*
 * Shares one Box per frame file path through a map guarded by a mutex.
 */
#include "core/store/box_store.h"

std::shared_ptr<Box> BoxStore::open(const QString& directory, const QString& name) {
    const QString path = Box::filePath(directory, name, Box::frameExtension());
    // Held while the box opens, so a second caller waits and then finds it in the map. If opening
    // throws, nothing is inserted.
    std::lock_guard lock(m_mutex);
    if (auto existing = m_boxes.value(path))
        return existing;
    std::shared_ptr<Box> box = Box::open(directory, name);
    m_boxes.insert(path, box);
    return box;
}

void BoxStore::close(const QString& directory, const QString& name) {
    std::shared_ptr<Box> box;
    {
        // Only the removal needs the lock; the box closes after it is released.
        std::lock_guard lock(m_mutex);
        box = m_boxes.take(Box::filePath(directory, name, Box::frameExtension()));
    }
    if (box)
        box->close();
}

void BoxStore::closeAll() {
    QHash<QString, std::shared_ptr<Box>> boxes;
    {
        std::lock_guard lock(m_mutex);
        boxes.swap(m_boxes);
    }
    for (const auto& box : std::as_const(boxes))
        box->close();
}
