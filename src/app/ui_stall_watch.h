#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

// Reports every time the UI thread's event loop was held up for longer than `thresholdMs`, on
// "vexora.perf" as "ui stall: N ms". Turned on by the environment variable VEXORA_STALL_REPORT so
// that a start-up measurement can see whether the window stayed responsive.
class UiStallWatch : public QObject {
    Q_OBJECT
public:
    explicit UiStallWatch(int thresholdMs, QObject* parent = nullptr);

private:
    void tick();

    static constexpr int intervalMs = 5;
    const int m_thresholdMs;
    QTimer m_timer;
    QElapsedTimer m_sinceTick;
};
