/*
 * Converts single JSON values to and from C++ members; the templates in the header walk records
 * and lists and end in these overloads. Every numeric overload takes the same path: the value
 * becomes a double, is checked against the target's range and only then stored.
 */
#include "engine/Record.h"

#include "engine/Numbers.h"

#include <QJsonDocument>
#include <QLocale>

#include <cmath>
#include <limits>

namespace json {

namespace {

std::optional<double> numberIn(const QJsonValue& value) {
    if (value.isDouble())
        return value.toDouble();
    if (value.isBool())
        return value.toBool() ? 1 : 0;
    return parseNumber(value.toString());
}

/// Whether the number converts to the type without leaving its range, so that what is read writes out as a
/// number that reads back the same: the largest float included, 2^31 for an int not.
template <class Number>
bool fits(double number) {
    // For an int the bound is 2147483648, so 2147483647 passes and 2147483648 does not. The
    // largest qint64 is no use as a bound: as a double it rounds up to 2^63, which no longer fits.
    if constexpr (std::is_integral_v<Number>) {
        // A power of two, so exact as a double.
        constexpr double bound = -static_cast<double>(std::numeric_limits<Number>::min());
        return number >= -bound && number < bound;
    } else {
        return std::abs(number) <= static_cast<double>(std::numeric_limits<Number>::max());
    }
}

template <class Number>
void assignNumber(Number& to, const QJsonValue& from) {
    // A fraction is cut towards zero, so 2.9 read into an int gives 2.
    const auto number = numberIn(from);
    if (number && fits<Number>(*number))
        to = static_cast<Number>(*number);
}

} // namespace

// The list is the macro's argument text: "code, private_" gives "code" and "private".
QStringList detail::splitNames(const char* list) {
    QStringList names = QString::fromLatin1(list).remove(' ').split(',');
    for (QString& name : names) {
        if (name.endsWith('_'))
            name.chop(1);
    }
    return names;
}

QJsonValue parse(const QByteArray& text) {
    const auto document = QJsonDocument::fromJson(text);
    if (document.isObject())
        return document.object();
    if (document.isArray())
        return document.array();
    return QJsonValue::Undefined;
}

// The 'f' format keeps large numbers free of an exponent, so a numeric id sent as a number stays
// plain digits.
void assign(QString& to, const QJsonValue& from) {
    if (from.isString())
        to = from.toString();
    else if (from.isDouble())
        to = QString::number(from.toDouble(), 'f', QLocale::FloatingPointShortest);
    else if (from.isBool())
        to = from.toBool() ? "true" : "false";
}

// Numbers come first, so the text "0" gives false and "2" true; of the other texts, only "true" in
// any case gives true.
void assign(bool& to, const QJsonValue& from) {
    if (const auto number = numberIn(from))
        to = *number != 0;
    else if (from.isString())
        to = from.toString().compare("true", Qt::CaseInsensitive) == 0;
}

void assign(int& to, const QJsonValue& from) {
    assignNumber(to, from);
}

void assign(qint64& to, const QJsonValue& from) {
    assignNumber(to, from);
}

void assign(float& to, const QJsonValue& from) {
    assignNumber(to, from);
}

void assign(double& to, const QJsonValue& from) {
    assignNumber(to, from);
}

// A missing key arrives as undefined and keeps the default, while an explicit null is stored.
void assign(QJsonValue& to, const QJsonValue& from) {
    if (!from.isUndefined())
        to = from;
}

QByteArray write(const QJsonValue& value) {
    // QJsonDocument writes only objects and arrays.
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    // Takes off the array's own brackets: "[5]" becomes "5".
    return array.mid(1, array.size() - 2);
}

QByteArray write(float value) {
    return std::isfinite(value) ? floatText(value).toLatin1() : "null";
}

// Joined by hand because a QJsonObject would sort the names and merge duplicates.
QByteArray write(const Fields& fields) {
    QByteArrayList members;
    for (const auto& [name, value] : fields)
        members += write(name) + ':' + write(value);
    return '{' + members.join(',') + '}';
}

} // namespace json
