#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

Q_MOC_INCLUDE("ui/shell/app_shell.h")

class AppShell;

// The subtitle settings: on or off, the size and the text and background colours. It starts from
// what the players read and holds the choices until OK stores them; Cancel stores nothing.
class SettingSubtitleController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AppShell* appShell READ appShell WRITE setAppShell NOTIFY appShellChanged REQUIRED)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY styleChanged)
    Q_PROPERTY(int size READ size WRITE setSize NOTIFY styleChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY styleChanged)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor NOTIFY styleChanged)
    Q_PROPERTY(int minSize READ minSize CONSTANT)
    Q_PROPERTY(int maxSize READ maxSize CONSTANT)
    Q_PROPERTY(int sizeStep READ sizeStep CONSTANT)
    Q_PROPERTY(QString sampleText READ sampleText CONSTANT)
public:
    static constexpr int sizeStepValue = 10;

    explicit SettingSubtitleController(QObject* parent = nullptr);

    AppShell* appShell() const { return m_appShell; }
    void setAppShell(AppShell* app);

    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    int size() const { return m_size; }
    // Kept within the players' range, on a step of the slider.
    void setSize(int size);
    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor& color);
    int minSize() const;
    int maxSize() const;
    int sizeStep() const { return sizeStepValue; }
    QString sampleText() const;

    // OK: stores the four settings and closes the dialog.
    Q_INVOKABLE void save();

Q_SIGNALS:
    void appShellChanged();
    void styleChanged();

private:
    QPointer<AppShell> m_appShell;
    bool m_enabled = true;
    int m_size = 40;
    QColor m_color;
    QColor m_backgroundColor;
};
