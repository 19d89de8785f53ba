#pragma once

#include "panel_catalogue.h"

#include <QString>

class StorageRepository;

// Leaves the simulator's catalogue of `sizes` in the open data box as a previous content load
// would have, with a fresh refresh stamp: a load then reads it all from the box and asks the
// panel for nothing. Kinds of size 0 are stored as empty lists. Returns the stored bytes.
class CachedCatalogue {
public:
    static qint64 store(StorageRepository& storage, const PanelCatalogue::Sizes& sizes, const QString& base);
};
