#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class StorageRepository;

// The chosen display language. The settings' language panel selects; the root follows.
class LocalizationStore : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the application")
    Q_PROPERTY(QString selectedCode READ selectedCode NOTIFY selectedCodeChanged)
public:
    explicit LocalizationStore(StorageRepository& storage, QObject* parent = nullptr);

    // Lower-cased, as stored; empty until a language is chosen while the program runs.
    QString selectedCode() const { return m_selectedCode; }

    // Stores the code lower-cased, then publishes it.
    Q_INVOKABLE void selectLanguage(const QString& code);

Q_SIGNALS:
    void selectedCodeChanged();

private:
    StorageRepository& m_storage;
    QString m_selectedCode;
};
