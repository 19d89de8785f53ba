#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The home menu's entries, in the order drawn: the one table that both the menu view and the home
// controller read.
class HomeMenu : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count READ count CONSTANT)
    Q_PROPERTY(int mainCount READ mainCount CONSTANT)
public:
    enum Entry { Search, Latest, Live, Movies, Series, CatchUp, Playlists, Reload, Account, Settings };
    Q_ENUM(Entry)

    using QObject::QObject;

    int count() const { return Settings + 1; }
    // The entries under the logo; the rest sit at the bottom.
    int mainCount() const { return Account; }

    // The translation id of the entry's title.
    Q_INVOKABLE static QString textIdAt(int entry);
    // The settings entry carries a mark while an update is announced.
    Q_INVOKABLE static QString iconAt(int entry, bool hasUpdate);
};
