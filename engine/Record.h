#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

#include <optional>
#include <tuple>

/// Makes a plain struct readable from and writable to JSON by member name:
///
///     struct Reply { QString message; int code = 0; RECORD(message, code) };
///
/// Missing members keep their defaults, numbers and texts convert both ways, and members are written in
/// this order; an empty `std::optional` is left out. A trailing underscore (`private_`) is not part of the
/// key.
#define RECORD(...)                                                                                          \
    static const QStringList& memberNames() {                                                                \
        static const QStringList names = json::detail::splitNames(#__VA_ARGS__);                             \
        return names;                                                                                        \
    }                                                                                                        \
    auto members() {                                                                                         \
        return std::tie(__VA_ARGS__);                                                                        \
    }                                                                                                        \
    auto members() const {                                                                                   \
        return std::tie(__VA_ARGS__);                                                                        \
    }

template <class T>
concept Record = requires { T::memberNames(); };

/// Names and values in the order in which they are sent.
using Fields = QList<std::pair<QString, QString>>;

/// Calls `visit(name, member)` for each member of a record, in order.
template <class T, class Visit>
void forEachMember(T& record, Visit visit) {
    auto name = std::remove_const_t<T>::memberNames().begin();
    std::apply([&](auto&... member) { (visit(*name++, member), ...); }, record.members());
}

namespace json {

namespace detail {
QStringList splitNames(const char* list);

template <class T>
concept List = requires(T list) { list.emplace_back(); };
template <class T>
concept Optional = requires(T value) { value.has_value(); };
} // namespace detail

/// The value of a JSON object or array; undefined for any other text.
QJsonValue parse(const QByteArray& text);

// A value that does not fit its member leaves the member as it is.
void assign(QString& to, const QJsonValue& from);
void assign(bool& to, const QJsonValue& from);
void assign(int& to, const QJsonValue& from);
void assign(qint64& to, const QJsonValue& from);
void assign(float& to, const QJsonValue& from);
void assign(double& to, const QJsonValue& from);
void assign(QJsonValue& to, const QJsonValue& from);

template <class T>
void assign(T& to, const QJsonValue& from) {
    if constexpr (detail::Optional<T>) {
        if (!from.isNull() && !from.isUndefined())
            assign(to.emplace(), from);
    } else if constexpr (detail::List<T>) {
        if (!from.isArray())
            return;
        to.clear();
        for (const QJsonValue item : from.toArray())
            assign(to.emplace_back(), item);
    } else {
        const QJsonObject object = from.toObject();
        forEachMember(to, [&](const QString& name, auto& member) { assign(member, object[name]); });
    }
}

/// The record (or list) in a JSON text; nothing when the text is not a JSON object (or array).
template <class T>
std::optional<T> read(const QByteArray& text) {
    const QJsonValue value = parse(text);
    if (detail::List<T> ? !value.isArray() : !value.isObject())
        return std::nullopt;
    T record{};
    assign(record, value);
    return record;
}

template <class T>
std::optional<T> read(const QString& text) {
    return read<T>(text.toUtf8());
}

/// Compact JSON text.
QByteArray write(const QJsonValue& value);
QByteArray write(float value);
/// An object with one text member for each field, in order.
QByteArray write(const Fields& fields);

template <class T>
QByteArray write(const T& value) {
    QByteArrayList parts;
    if constexpr (Record<T>) {
        forEachMember(value, [&]<class Member>(const QString& name, const Member& member) {
            if constexpr (!detail::Optional<Member>)
                parts += write(name) + ':' + write(member);
            else if (member)
                parts += write(name) + ':' + write(*member);
        });
        return '{' + parts.join(',') + '}';
    } else if constexpr (detail::List<T>) {
        for (const auto& item : value)
            parts += write(item);
        return '[' + parts.join(',') + ']';
    } else {
        return write(QJsonValue(value));
    }
}

} // namespace json
