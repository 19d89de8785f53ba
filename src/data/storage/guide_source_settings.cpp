/*
 * Keeps the guide addresses, offsets and import outcomes of each playlist as one compact JSON text
 * in the core box. Getters parse the whole text through read(); the setters read it, change their
 * part and put all of it back through write(), so the other parts are carried over. Nothing is
 * cached between calls. Without a playlist id or an open core box, reads give an empty Stored and
 * writes do nothing, so the core box has to be opened first.
 */
#include "data/storage/guide_source_settings.h"

#include "data/storage/storage_keys.h"
#include "data/storage/storage_repository.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QUrl>
#include <algorithm>
#include <cmath>

namespace {

// Field names shared by read() and write(). They are part of the stored format: under a changed
// name, what is already on disk would read as not set.
const QLatin1String listField("list");
const QLatin1String addedField("added");
const QLatin1String offsetsField("offsets");
const QLatin1String outcomesField("outcomes");

QString keyOf(const QString& playlistId) {
    return StorageKeys::guideSourcesPrefix + playlistId;
}

// The addresses of `addresses` trimmed, each once, in order; with `checked`, only the usable ones
// and those of `kept`. What was stored stays unchecked: a local file gone for now must not drop its
// address.
QStringList distinct(const QStringList& addresses, bool checked, const QStringList& kept = {}) {
    QStringList result;
    QSet<QString> seen;
    for (const QString& raw : addresses) {
        const QString address = raw.trimmed();
        if (address.isEmpty() || seen.contains(address))
            continue;
        // `kept` is compared with the trimmed address, so its entries must be trimmed too; those
        // from read() are.
        if (checked && !kept.contains(address) && !GuideSourceSettings::check(address).isEmpty())
            continue;
        // Marked as seen once accepted, so the first occurrence sets the position: " a", "b", "a"
        // gives a, b.
        seen.insert(address);
        result.append(address);
    }
    return result;
}

// A missing field or one that is no array gives an empty list, and entries that are no strings are
// skipped: ["x", 3, "y"] gives x, y.
QStringList textsOf(const QJsonValue& value) {
    QStringList texts;
    for (const QJsonValue& entry : value.toArray()) {
        if (entry.isString())
            texts.append(entry.toString());
    }
    return texts;
}

} // namespace

GuideSourceSettings::GuideSourceSettings(StorageRepository& storage) : m_storage(storage) {}

QString GuideSourceSettings::check(const QString& address) {
    const QString text = address.trimmed();
    if (text.isEmpty())
        return qtTrId("guide_address_empty");
    // Tested before the URL parse, where a bare path such as /home/tv.xml has no scheme and would
    // be refused as an unknown kind.
    if (text.startsWith(QLatin1Char('/'))) {
        // A path, not an address: it names a local file as it is.
        return QFileInfo(text).isFile() ? QString() : qtTrId("guide_address_no_file");
    }
    // StrictMode makes a malformed address invalid instead of letting QUrl repair it.
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid())
        return qtTrId("guide_address_invalid");
    // An address typed without its scheme, such as example.com/guide.xml, ends here.
    if (url.scheme().isEmpty())
        return qtTrId("guide_address_kind");
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return url.host().isEmpty() ? qtTrId("guide_address_host") : QString();
    if (scheme == QLatin1String("file")) {
        const QString path = url.toLocalFile();
        return !url.host().isEmpty() || !QDir::isAbsolutePath(path) || !QFileInfo(path).isFile()
                   ? qtTrId("guide_address_no_file")
                   : QString();
    }
    return qtTrId("guide_address_kind");
}

double GuideSourceSettings::clampOffset(double hours) {
    // std::clamp would hand NaN back unchanged, as each comparison with it is false. Infinities
    // become 0 too, not the nearest limit; finite values are limited, so 20 gives 14 and -15 gives
    // -12.
    if (!std::isfinite(hours))
        return 0;
    return std::clamp(hours, minOffsetHours, maxOffsetHours);
}

GuideSourceSettings::Stored GuideSourceSettings::read(const QString& playlistId) const {
    Stored stored;
    if (playlistId.isEmpty() || !m_storage.coreHive())
        return stored;
    // A missing key gives an empty text, which does not parse to an object, so it ends in the same
    // empty Stored as a damaged one.
    const QJsonDocument document = QJsonDocument::fromJson(m_storage.getCoreData(keyOf(playlistId)).toUtf8());
    if (!document.isObject())
        return stored;
    const QJsonObject object = document.object();
    // The presence of the array counts, not its content: an empty one still means that the list's
    // addresses are known.
    stored.listKnown = object.value(listField).isArray();
    stored.list = distinct(textsOf(object.value(listField)), false);
    stored.added = distinct(textsOf(object.value(addedField)), false);
    const QJsonObject offsets = object.value(offsetsField).toObject();
    for (auto it = offsets.begin(); it != offsets.end(); ++it) {
        const double hours = clampOffset(it.value().toDouble());
        // Zero is left out because a missing entry already reads as 0 through QHash::value().
        if (it.value().isDouble() && hours != 0)
            stored.offsets.insert(it.key(), hours);
    }
    const QJsonObject outcomes = object.value(outcomesField).toObject();
    for (auto it = outcomes.begin(); it != outcomes.end(); ++it) {
        if (it.value().isString())
            stored.outcomes.insert(it.key(), it.value().toString());
    }
    return stored;
}

void GuideSourceSettings::write(const QString& playlistId, const Stored& stored) {
    if (playlistId.isEmpty() || !m_storage.coreHive())
        return;
    QJsonObject object;
    // Left out while unknown, since read() takes any array here, even an empty one, as a
    // remembered list.
    if (stored.listKnown)
        object.insert(listField, QJsonArray::fromStringList(stored.list));
    object.insert(addedField, QJsonArray::fromStringList(stored.added));
    QJsonObject offsets;
    for (auto it = stored.offsets.begin(); it != stored.offsets.end(); ++it)
        offsets.insert(it.key(), it.value());
    object.insert(offsetsField, offsets);
    QJsonObject outcomes;
    for (auto it = stored.outcomes.begin(); it != stored.outcomes.end(); ++it)
        outcomes.insert(it.key(), it.value());
    object.insert(outcomesField, outcomes);
    m_storage.saveCoreData(keyOf(playlistId), QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)));
}

QStringList GuideSourceSettings::listAddresses(const QString& playlistId) const {
    return read(playlistId).list;
}

void GuideSourceSettings::rememberListAddresses(const QString& playlistId, const QStringList& addresses) {
    Stored stored = read(playlistId);
    stored.listKnown = true;
    // No `kept` is passed, so a listed local file that does not exist now is dropped, whereas
    // save() keeps an added one. Offsets and outcomes are left as they are, even for addresses the
    // list no longer names.
    stored.list = distinct(addresses, true);
    write(playlistId, stored);
}

bool GuideSourceSettings::remembersList(const QString& playlistId) const {
    return read(playlistId).listKnown;
}

QList<GuideSource> GuideSourceSettings::sources(const QString& playlistId) const {
    const Stored stored = read(playlistId);
    QList<GuideSource> result;
    for (const QString& address : stored.list)
        result.append({address, stored.offsets.value(address), true});
    // With list a, b and added b, c the result is a, b, c, and b counts as the list's. Its offset
    // is the same either way, as offsets are stored by address.
    for (const QString& address : stored.added) {
        if (!stored.list.contains(address))
            result.append({address, stored.offsets.value(address), false});
    }
    return result;
}

// Goes by the added addresses and the offsets without looking at stored.list. An address both
// listed and added therefore appears once, with `fromList` false, while sources() reports it with
// true.
QList<GuideSource> GuideSourceSettings::added(const QString& playlistId) const {
    const Stored stored = read(playlistId);
    QList<GuideSource> result;
    for (const QString& address : stored.added)
        result.append({address, stored.offsets.value(address), false});
    // The others in a fixed order, whatever order the hash keeps.
    QStringList others;
    for (auto it = stored.offsets.begin(); it != stored.offsets.end(); ++it) {
        if (!stored.added.contains(it.key()))
            others.append(it.key());
    }
    others.sort();
    for (const QString& address : others)
        result.append({address, stored.offsets.value(address), true});
    return result;
}

void GuideSourceSettings::save(const QString& playlistId, const QList<GuideSource>& added,
                               const QHash<QString, double>& offsets) {
    Stored stored = read(playlistId);
    QStringList addresses;
    QHash<QString, double> hours;
    for (const GuideSource& source : added) {
        addresses.append(source.address);
        // Trimmed to match the form distinct() stores, or sources() would not find the offset. If
        // an address comes twice, its last offset wins while its first position stays.
        hours.insert(source.address.trimmed(), source.offsetHours);
    }
    // Runs after the added sources so that `offsets` overrides them: a source with 2 and an entry
    // of 3 for the same address stores 3.
    for (auto it = offsets.begin(); it != offsets.end(); ++it)
        hours.insert(it.key().trimmed(), it.value());
    // The addresses stored before serve as `kept`, so editing an offset does not lose an added
    // file that is absent for the moment.
    stored.added = distinct(addresses, true, stored.added);
    // Offsets are replaced, not merged: a list address keeps its offset only if `offsets` names it
    // again.
    stored.offsets.clear();
    for (auto it = hours.begin(); it != hours.end(); ++it) {
        const double clamped = clampOffset(it.value());
        if (clamped != 0 && !it.key().isEmpty())
            stored.offsets.insert(it.key(), clamped);
    }
    // Has to follow the new stored.added, which decides what stays. erase() returns the next
    // entry, so the iterator advances by itself only when nothing is erased.
    for (auto it = stored.outcomes.begin(); it != stored.outcomes.end();) {
        if (stored.list.contains(it.key()) || stored.added.contains(it.key()))
            ++it;
        else
            it = stored.outcomes.erase(it);
    }
    write(playlistId, stored);
}

QString GuideSourceSettings::outcome(const QString& playlistId, const QString& address) const {
    return read(playlistId).outcomes.value(address.trimmed());
}

void GuideSourceSettings::setOutcome(const QString& playlistId, const QString& address, const QString& text) {
    Stored stored = read(playlistId);
    const QString key = address.trimmed();
    if (key.isEmpty())
        return;
    // An empty text removes the entry, so outcome() answers as for an address never imported.
    if (text.isEmpty())
        stored.outcomes.remove(key);
    else
        stored.outcomes.insert(key, text);
    write(playlistId, stored);
}

// Removes the key itself, so remembersList() is false again and the other getters give nothing.
void GuideSourceSettings::forget(const QString& playlistId) {
    if (playlistId.isEmpty() || !m_storage.coreHive())
        return;
    m_storage.removeCoreData(keyOf(playlistId));
}
