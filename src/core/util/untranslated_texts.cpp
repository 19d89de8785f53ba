#include "core/util/untranslated_texts.h"

QString UntranslatedTexts::unlimited() {
    return QStringLiteral("Unlimited");
}

QString UntranslatedTexts::restartToUpdate() {
    return QStringLiteral("Please restart the application to update");
}

QString UntranslatedTexts::updateFailed() {
    return QStringLiteral("Faild to update the version");
}

QString UntranslatedTexts::wrongPin() {
    return QStringLiteral("Please Introduce Correct PIN");
}

QString UntranslatedTexts::seasonTitle(int number) {
    return QStringLiteral("Season %1").arg(number);
}

QString UntranslatedTexts::addedToFavorite() {
    return QStringLiteral("Added to favorite");
}

QString UntranslatedTexts::removedFromFavorite() {
    return QStringLiteral("Removed from favorite");
}

QString UntranslatedTexts::detailsFailed() {
    return QStringLiteral("Failed to load the details");
}

QString UntranslatedTexts::subtitleSample() {
    return QStringLiteral("Subtitle Test");
}
