/*
 * Numbers are stored as text in one map, and `changed` is emitted only after the map is updated,
 * so a listener reads the new state.
 */
#include "engine/platform/Preferences.h"

#include "engine/Numbers.h"

int Preferences::integer(const QString& key, int fallback) const {
    return parseInt(text(key)).value_or(fallback);
}

double Preferences::number(const QString& key, double fallback) const {
    return parseNumber(text(key)).value_or(fallback);
}

void Preferences::set(const QString& key, const QString& value) {
    // An absent key also reads as "", so without `has` a first set to "" would be dropped.
    if (has(key) && text(key) == value)
        return;
    values_.insert(key, value);
    emit changed(key);
}

void Preferences::setInteger(const QString& key, int value) {
    set(key, QString::number(value));
}

void Preferences::setNumber(const QString& key, double value) {
    set(key, floatText(value));
}

void Preferences::remove(const QString& key) {
    if (values_.remove(key) > 0)
        emit changed(key);
}

void Preferences::clear() {
    // The map is emptied before the first signal, so listeners find every key gone.
    for (const QString& key : std::exchange(values_, {}).keys())
        emit changed(key);
}
