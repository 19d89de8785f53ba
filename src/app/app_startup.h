#pragma once

#include <QCoroTask>
#include <QSize>
#include <memory>

class AppComposition;
class QGuiApplication;
class QQmlApplicationEngine;
class QWindow;

// The start-up sequence: services, store, configuration, window. Returns the process exit code.
class AppStartup {
public:
    static int run(QGuiApplication& app);

    // With VEXORA_STALL_REPORT set, every hold-up of the UI thread above this is logged.
    static constexpr int stallReportMs = 50;

    static void showWindow(QWindow& window);

    // The application-support directory + "/localData", created owner-only.
    static QString prepareLocalDataPath();

private:
    static QCoro::Task<int> start(QQmlApplicationEngine& engine, std::unique_ptr<AppComposition>& root);
};
