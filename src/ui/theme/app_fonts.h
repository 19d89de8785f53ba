/*
 * Defines eleven named text styles for QML and C++ as weight, size and spacing. Each style has two
 * forms: the static function returns the font as designed, and the Shown getter behind the QML
 * property passes it through shown(), which may take the spacing away. followLanguage() sets the
 * flag that shown() reads and emits stylesChanged, the notifier of every property here, so bound
 * texts restyle when that flag changes.
 */
#pragma once

#include <QFont>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The text styles every screen uses, all in the Roboto family (textDarkTheme).
class AppFonts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QFont headlineLarge READ headlineLargeShown NOTIFY stylesChanged)
    Q_PROPERTY(QFont headlineMedium READ headlineMediumShown NOTIFY stylesChanged)
    Q_PROPERTY(QFont headlineSmall READ headlineSmallShown NOTIFY stylesChanged)
    Q_PROPERTY(QFont titleLarge READ titleLargeShown NOTIFY stylesChanged)
    Q_PROPERTY(QFont titleMedium READ titleMediumShown NOTIFY stylesChanged)
    Q_PROPERTY(QFont titleSmall READ titleSmallShown NOTIFY stylesChanged)
    Q_PROPERTY(QFont bodyLarge READ bodyLargeShown NOTIFY stylesChanged)
    Q_PROPERTY(QFont bodyMedium READ bodyMediumShown NOTIFY stylesChanged)
    Q_PROPERTY(QFont bodySmall READ bodySmallShown NOTIFY stylesChanged)
    Q_PROPERTY(QFont displayLarge READ displayLargeShown NOTIFY stylesChanged)
    Q_PROPERTY(QFont displayMedium READ displayMediumShown NOTIFY stylesChanged)
public:
    using QObject::QObject;

    // These names sit lower on the scale than usual: 300, called regular here, is Light in Qt,
    // whose Normal is 400.
    static constexpr int fontWeightLight = 200;
    static constexpr int fontWeightRegular = 300;
    static constexpr int fontWeightMedium = 500;
    static constexpr int fontWeightBold = 700;
    static inline const QString family = QStringLiteral("Roboto");

    // A Roboto font of the given weight (CSS scale), pixel size and letter spacing.
    static QFont style(int weight, int pixelSize, qreal letterSpacing);

    // Called directly, these functions ignore the language: headlineLarge() keeps its 0.4 pixel
    // spacing in Arabic, while the QML property of the same name then has 0.
    static QFont headlineLarge() { return style(fontWeightBold, 32, 0.4); }
    static QFont headlineMedium() { return style(fontWeightMedium, 22, 1.0); }
    static QFont headlineSmall() { return style(fontWeightMedium, 18, 0.4); }
    static QFont titleLarge() { return style(fontWeightMedium, 20, 0.8); }
    static QFont titleMedium() { return style(fontWeightMedium, 16, 0.8); }
    static QFont titleSmall() { return style(fontWeightMedium, 14, 0.8); }
    static QFont bodyLarge() { return style(fontWeightRegular, 16, 0.8); }
    // The negative spacing draws the letters 0.4 pixels closer together than the font itself sets
    // them.
    static QFont bodyMedium() { return style(fontWeightRegular, 14, -0.4); }
    static QFont bodySmall() { return style(fontWeightRegular, 12, -0.4); }
    static QFont displayLarge() { return style(fontWeightLight, 16, 0.8); }
    static QFont displayMedium() { return style(fontWeightLight, 14, -0.4); }

    // Letters that join or stack (Arabic, Devanagari, Thai) come apart under added letter
    // spacing: in those languages the styles keep their letters together.
    Q_INVOKABLE void followLanguage(const QString& localeName);

    QFont headlineLargeShown() const { return shown(headlineLarge()); }
    QFont headlineMediumShown() const { return shown(headlineMedium()); }
    QFont headlineSmallShown() const { return shown(headlineSmall()); }
    QFont titleLargeShown() const { return shown(titleLarge()); }
    QFont titleMediumShown() const { return shown(titleMedium()); }
    QFont titleSmallShown() const { return shown(titleSmall()); }
    QFont bodyLargeShown() const { return shown(bodyLarge()); }
    QFont bodyMediumShown() const { return shown(bodyMedium()); }
    QFont bodySmallShown() const { return shown(bodySmall()); }
    QFont displayLargeShown() const { return shown(displayLarge()); }
    QFont displayMediumShown() const { return shown(displayMedium()); }

Q_SIGNALS:
    // One signal serves all the styles, since a single flag decides the spacing of each.
    void stylesChanged();

private:
    QFont shown(QFont font) const;

    // Starts with the spacing on, so a first followLanguage("en") changes nothing and emits
    // nothing.
    bool m_lettersTogether = false;
};
