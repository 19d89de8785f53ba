#pragma once

#include <QImage>
#include <QObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

// The real programs on a private Xvfb display, for tests of whole user journeys: the demo
// portal (with its panel and, when asked, the demo media), the player pointed at it, keys sent
// with xdotool, and screenshots, the logs of the portal and the player and the player's data
// folder left in the artifacts folder ($VEXORA_TEST_ARTIFACTS, else build/test-artifacts/<name>).
// A journey that fails prints the three logs when it ends.
class Journey : public QObject {
    Q_OBJECT

public:
    explicit Journey(const QString& name, QObject* parent = nullptr);
    ~Journey() override;

    // Each returns an empty text on success, else what went wrong.
    QString startDisplay();
    // "{base}" in an argument stands for the portal's address, http://127.0.0.1:PORT.
    QString startPortal(const QStringList& extraArguments = {}, bool withMedia = false);
    // The player with `arguments`; pointed at the portal when one runs, else without any
    // configuration file.
    QString startPlayer(const QStringList& arguments = {});
    // The display, the portal and the player, in that order.
    QString start(const QStringList& portalArguments = {}, bool withMedia = false);
    // start(), then waits until the home screen is shown and drawn, still, ready for keys.
    QString startToHome(const QStringList& portalArguments = {}, bool withMedia = false);
    // Escape from where the keys are (the home page's menu or pane), Enter on the question
    // whether to leave; empty when the player then ended with exit code 0, else what went wrong.
    QString leave();
    // Stops all three and leaves the portal's log and the data folder with the screenshots.
    void finish();

    bool playerSaid(const QByteArray& line) const { return m_playerLog.contains(line); }
    // Waits until the player wrote `line` (or ended); false when it did not.
    bool waitForPlayer(const QByteArray& line, int timeoutMs);
    // How often the player wrote `line` so far.
    int playerCount(const QByteArray& line) const { return int(m_playerLog.count(line)); }
    // Waits until the player wrote `line` at least `count` times; false when it did not.
    bool waitForPlayerCount(const QByteArray& line, int count, int timeoutMs);
    bool playerRunning() const { return m_player.state() != QProcess::NotRunning; }
    const QProcess& player() const { return m_player; }
    QByteArray playerLog() const { return m_playerLog; }
    QByteArray portalLog() const { return m_portalLog; }
    QString dataPath() const;
    // The player's XDG state folder, where it keeps its log.
    QString statePath() const { return path(QStringLiteral("state")); }
    // A folder of the journey's own, for files it hands the player.
    QString workPath(const QString& name) const { return path(name); }
    // http://127.0.0.1:PORT of the demo portal, once it runs.
    QString portalBase() const { return m_portalBase; }
    // Types `text` into the focused field of the player window.
    bool type(const QString& text) const;

    bool xdotool(const QStringList& args, QString* output = nullptr) const;
    // Focuses the player window and sends the keys one after the other, with a pause between.
    bool keys(const QStringList& keys, int pauseMs = 250) const;
    QString playerWindow() const;
    QRect windowGeometry() const;
    // The player window's part of the screen.
    QImage grab() const;
    // grab(), saved as `<artifacts>/<name>`.
    QImage screenshot(const QString& name) const;
    // Like screenshot(), but waits up to `timeoutMs` for the window to show a drawn screen (at
    // least `minColours` colours), for checks that must not depend on how fast the machine draws.
    QImage drawnScreenshot(const QString& name, int timeoutMs, int minColours = 16) const;
    // Like drawnScreenshot(), but also waits until the picture stays the same for half a second:
    // for screens without a video, once what they load and animate has arrived and stopped.
    QImage stillScreenshot(const QString& name, int timeoutMs) const;
    // Like drawnScreenshot(), but waits for a picture drawn after the call: the window's picture
    // changed twice since (a video plays) or stays the same for half a second (a screen at rest).
    QImage freshScreenshot(const QString& name, int timeoutMs, int minColours = 16) const;
    // Distinct colours on a coarse grid: a drawn screen has many, a blank one few.
    static int colourCount(const QImage& image);
    // Dumps the three logs (after a failure).
    void printLogs() const;

private:
    QString path(const QString& name) const { return m_temp.filePath(name); }
    QString writeConfiguration();
    QProcessEnvironment displayEnvironment() const;
    void saveArtifacts() const;
    QImage save(const QImage& shot, const QString& name) const;
    QImage settledScreenshot(const QString& name, int timeoutMs, int minColours, bool moving) const;

    QTemporaryDir m_temp;
    QString m_artifacts;
    QString m_display;
    QString m_portalBase;
    QProcess m_xvfb;
    QProcess m_portal;
    QProcess m_player;
    QByteArray m_xvfbLog;
    QByteArray m_portalLog;
    QByteArray m_playerLog;
    bool m_finished = false;
};
