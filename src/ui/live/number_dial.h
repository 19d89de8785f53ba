#pragma once

#include "state/models/channel_list_model.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>
#include <chrono>

// A channel number typed on the remote's digit keys. The digits gather until a pause after the
// last one, Enter, or the fifth digit; then the number is looked up in the shown channel list
// (see ChannelListModel::rowOfNumber) and the row is reported, or the number that found none.
// Escape drops what was typed.
class NumberDial : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A number dial belongs to its screen's controller")
    // The digits typed so far; empty when no number is being typed.
    Q_PROPERTY(QString typed READ typed NOTIFY typedChanged)

public:
    static constexpr int maxDigits = 5;
    static constexpr std::chrono::milliseconds defaultPause{1500};

    explicit NumberDial(QObject* parent = nullptr);

    void setChannels(ChannelListModel* channels) { m_channels = channels; }
    void setPause(std::chrono::milliseconds pause) { m_pause.setInterval(pause); }
    QString typed() const { return m_typed; }

    // What the user does; digits outside 0–9 are ignored.
    Q_INVOKABLE void typeDigit(int digit);
    // Enter: dials what was typed without waiting for the pause.
    Q_INVOKABLE void confirm();
    // Escape: forgets what was typed.
    Q_INVOKABLE void cancel();

Q_SIGNALS:
    void typedChanged();
    void dialled(int row);
    void notFound(const QString& number);

private:
    void setTyped(const QString& typed);
    void dial();

    QPointer<ChannelListModel> m_channels;
    QTimer m_pause;
    QString m_typed;
};
