/*
 * Makes the classes of the lower layers known to the QML type system. Each struct here is an empty
 * carrier: its macros point at the real class and give it the name QML uses, so no object of the
 * struct is needed. The classes marked uncreatable can be named as types or read through objects
 * handed over from C++, as AppShell does with its configuration, but not instantiated in QML.
 */
#pragma once

// The types of the lower layers that QML names or reads. Those layers know nothing of QML, so
// they are registered here, from the QML module, as foreign types.

#include "core/config/app_configuration.h"
#include "core/util/contents_type.h"
#include "data/content/content_facts.h"
#include "data/content/load_progress.h"
#include "data/guide/guide_repository.h"
#include "data/session/device_session.h"
#include "data/session/panel_session.h"
#include "player/media_engine.h"

#include <QtQml/qqmlregistration.h>

namespace ContentsTypeForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(ContentsTypeNs)
QML_NAMED_ELEMENT(ContentsType)
} // namespace ContentsTypeForeign

struct AppConfigurationForeign {
    Q_GADGET
    QML_FOREIGN(AppConfiguration)
    QML_NAMED_ELEMENT(AppConfiguration)
    QML_UNCREATABLE("built by start-up")
};

struct DeviceSessionForeign {
    Q_GADGET
    QML_FOREIGN(DeviceSession)
    QML_NAMED_ELEMENT(DeviceSession)
    QML_UNCREATABLE("owned by the application")
};

struct GuideRepositoryForeign {
    Q_GADGET
    QML_FOREIGN(GuideRepository)
    QML_NAMED_ELEMENT(GuideRepository)
    QML_UNCREATABLE("owned by the application")
};

struct LoadProgressForeign {
    Q_GADGET
    QML_FOREIGN(LoadProgress)
    QML_NAMED_ELEMENT(LoadProgress)
    QML_UNCREATABLE("owned by the application")
};

struct PanelSessionForeign {
    Q_GADGET
    QML_FOREIGN(PanelSession)
    QML_NAMED_ELEMENT(PanelSession)
    QML_UNCREATABLE("owned by the application")
};

struct MediaEngineForeign {
    Q_GADGET
    QML_FOREIGN(MediaEngine)
    QML_NAMED_ELEMENT(MediaEngine)
    QML_UNCREATABLE("Engines are created by the player screens")
};

// A value type, hence the lowercase name and no uncreatable mark: QML holds copies of it, not a
// shared object.
struct ContentFactsForeign {
    Q_GADGET
    QML_FOREIGN(ContentFacts)
    QML_VALUE_TYPE(contentFacts)
};
