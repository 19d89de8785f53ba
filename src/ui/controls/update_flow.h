#pragma once

#include <QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class DialogService;
class UpdateInstaller;

// The one way the program installs the announced version, whichever screen asks (the home page's
// offer, the settings tile): the progress while it downloads and a toast that says how it went.
// While one runs, another request does nothing, so two presses never start two downloads.
class UpdateFlow : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the application")
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)
public:
    UpdateFlow(UpdateInstaller& installer, DialogService& dialogs, QObject* parent = nullptr);

    bool running() const { return m_running; }
    // Downloads and runs the announced version; after an installed one the program ends once
    // its toast has been read.
    QCoro::Task<> run();
    Q_INVOKABLE void start();

    // A download that was refused (its checksum, its address or its name could not be trusted).
    static QString refusedText();

Q_SIGNALS:
    void runningChanged();

private:
    void setRunning(bool running);

    UpdateInstaller& m_installer;
    DialogService& m_dialogs;
    bool m_running = false;
};
