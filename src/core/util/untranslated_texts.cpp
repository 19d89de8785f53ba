/*
 * Returns fixed English texts, two of them with a value filled in and two chosen by a flag. None
 * goes through a translation call, so the interface language has no effect on them. Spelling and
 * spacing are part of what users see, so tidying a literal changes the screen.
 */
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

// The number is written in plain digits without locale grouping: 3 gives "Season 3".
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

QString UntranslatedTexts::invalidUrl() {
    return QStringLiteral("Invalid URL");
}

QString UntranslatedTexts::playlistNameRequired() {
    return QStringLiteral("Please enter the playlist name");
}

QString UntranslatedTexts::unsafeAddress() {
    return QStringLiteral("The address must not contain spaces, quotes or special characters");
}

// The name is inserted as it is, even if it contains "%1". Don't chain another arg() onto the
// result, as that would replace a marker inside the name.
QString UntranslatedTexts::duplicatePlaylistName(const QString& name) {
    return QStringLiteral("A playlist named \"%1\" already exists").arg(name);
}

QString UntranslatedTexts::protectedPlaylist() {
    return QStringLiteral("Disabled to edit playlist");
}

QString UntranslatedTexts::copiedMacAddress() {
    return QStringLiteral("Copied MAC address");
}

QString UntranslatedTexts::copiedDeviceKey() {
    return QStringLiteral("Copied Device Key");
}

// `added` picks the wording: true for a new playlist, false for an edited one.
QString UntranslatedTexts::playlistSaved(bool added) {
    return added ? QStringLiteral("Success to add playlist") : QStringLiteral("Success to edit playlist");
}

// Takes the same flag as playlistSaved, so a caller can pass one value to whichever applies.
QString UntranslatedTexts::playlistNotSaved(bool added) {
    return added ? QStringLiteral("Failed to add  playlist") : QStringLiteral("Failed to edit  playlist");
}

QString UntranslatedTexts::playlistDeleted() {
    return QStringLiteral("Success to delete playlist");
}

QString UntranslatedTexts::playlistNotDeleted() {
    return QStringLiteral("Failed to delete  playlist");
}

QString UntranslatedTexts::subtitleSample() {
    return QStringLiteral("Subtitle Test");
}
