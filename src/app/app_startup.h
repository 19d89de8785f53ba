#pragma once

#include <QCoroTask>
#include <QSize>
#include <memory>
#include <optional>

class AppComposition;
class InstanceChannel;
class QGuiApplication;
class QQmlApplicationEngine;
class QWindow;

// The start-up sequence: services, store, configuration, window. Returns the process exit code.
class AppStartup {
public:
    // `launchPlaylist`: the address of a playlist named on the command line, opened without the
    // portal (and then without a configuration file, if none is found); empty for the portal's.
    static int run(QGuiApplication& app, const QString& launchPlaylist = {});

    // With VEXORA_STALL_REPORT set, every hold-up of the UI thread above this is logged.
    static constexpr int stallReportMs = 50;

    static void showWindow(QWindow& window);

    // The desktop's data folder + "/localData", created owner-only.
    static QString prepareLocalDataPath();
    // The desktop's cache folder, created owner-only; guides of an older version kept in the
    // data folder go, since they live here now.
    static QString prepareCachePath(const QString& localDataPath);

private:
    // The exit code when the program ends before its window runs; nothing when it runs.
    static QCoro::Task<std::optional<int>> start(QQmlApplicationEngine& engine,
                                                 std::unique_ptr<AppComposition>& root,
                                                 InstanceChannel& channel, QString launchPlaylist);
};
