#pragma once

#include <QFont>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The text styles every screen uses, all in the Roboto family (textDarkTheme).
class AppFonts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QFont headlineLarge READ headlineLarge CONSTANT)
    Q_PROPERTY(QFont headlineMedium READ headlineMedium CONSTANT)
    Q_PROPERTY(QFont headlineSmall READ headlineSmall CONSTANT)
    Q_PROPERTY(QFont titleLarge READ titleLarge CONSTANT)
    Q_PROPERTY(QFont titleMedium READ titleMedium CONSTANT)
    Q_PROPERTY(QFont titleSmall READ titleSmall CONSTANT)
    Q_PROPERTY(QFont bodyLarge READ bodyLarge CONSTANT)
    Q_PROPERTY(QFont bodyMedium READ bodyMedium CONSTANT)
    Q_PROPERTY(QFont bodySmall READ bodySmall CONSTANT)
    Q_PROPERTY(QFont displayLarge READ displayLarge CONSTANT)
    Q_PROPERTY(QFont displayMedium READ displayMedium CONSTANT)
public:
    using QObject::QObject;

    static constexpr int fontWeightLight = 200;
    static constexpr int fontWeightRegular = 300;
    static constexpr int fontWeightMedium = 500;
    static constexpr int fontWeightBold = 700;
    static inline const QString family = QStringLiteral("Roboto");

    // A Roboto font of the given weight (CSS scale), pixel size and letter spacing.
    static QFont style(int weight, int pixelSize, qreal letterSpacing);

    static QFont headlineLarge() { return style(fontWeightBold, 32, 0.4); }
    static QFont headlineMedium() { return style(fontWeightMedium, 22, 1.0); }
    static QFont headlineSmall() { return style(fontWeightMedium, 18, 0.4); }
    static QFont titleLarge() { return style(fontWeightMedium, 20, 0.8); }
    static QFont titleMedium() { return style(fontWeightMedium, 16, 0.8); }
    static QFont titleSmall() { return style(fontWeightMedium, 14, 0.8); }
    static QFont bodyLarge() { return style(fontWeightRegular, 16, 0.8); }
    static QFont bodyMedium() { return style(fontWeightRegular, 14, -0.4); }
    static QFont bodySmall() { return style(fontWeightRegular, 12, -0.4); }
    static QFont displayLarge() { return style(fontWeightLight, 16, 0.8); }
    static QFont displayMedium() { return style(fontWeightLight, 14, -0.4); }
};
