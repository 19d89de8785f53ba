#pragma once

#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

// The clock of the player overlay: the local time in the user's time format, re-read every
// 10 seconds while the control exists (timerSubscription stops with it).
class TimeCounterController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString pattern READ pattern WRITE setPattern NOTIFY patternChanged)
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
public:
    static constexpr int refreshMs = 10000;

    explicit TimeCounterController(QObject* parent = nullptr);

    QString pattern() const { return m_pattern; }
    void setPattern(const QString& pattern);
    QString text() const { return m_text; }
    bool isRunning() const { return m_timerSubscription.isActive(); }
    Q_INVOKABLE void refresh();

Q_SIGNALS:
    void patternChanged();
    void textChanged();

private:
    QTimer m_timerSubscription;
    QString m_pattern;
    QString m_text;
};
