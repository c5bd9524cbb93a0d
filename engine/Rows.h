/*
 * Offers a list of records to QML as a model. The macro exposes each list through a base that is
 * not a template, since Q_OBJECT does not work in templates. Rows change only through methods that
 * notify the view, while other access from C++ is read-only. A role is Qt::UserRole plus the
 * member's position in the record, and the role names and the data lookup both count that way.
 */
#pragma once

#include "engine/Record.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

/// A list that QML shows. A delegate takes the row's members as `required` properties of the same names.
#define ROWS(Row, name)                                                                                      \
    Q_PROPERTY(RowsBase* name READ read_##name CONSTANT)                                                     \
public:                                                                                                      \
    Rows<Row> name;                                                                                          \
    RowsBase* read_##name() {                                                                                \
        return &name;                                                                                        \
    }

/// What QML knows of every `Rows`.
class RowsBase : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

signals:
    void countChanged();
};

/// A list model of records whose roles are the record's members.
template <Record Row>
class Rows final : public RowsBase {
public:
    const QList<Row>& all() const { return rows_; }
    // The index must exist; `has` tells whether it does.
    const Row& operator[](qsizetype index) const { return rows_.at(index); }
    int size() const { return static_cast<int>(rows_.size()); }
    bool has(qsizetype index) const { return index >= 0 && index < rows_.size(); }
    auto begin() const { return rows_.begin(); }
    auto end() const { return rows_.end(); }

    /// Swaps in new rows; the view makes its delegates anew.
    void reset(QList<Row> rows = {}) {
        beginResetModel();
        rows_ = std::move(rows);
        endResetModel();
        emit countChanged();
    }

    /// Swaps in new rows but keeps the delegates, so that they can animate the change.
    void refresh(const QList<Row>& rows) {
        // Surplus rows go first, so that the copy below stays inside both lists. Going from five
        // rows to three removes rows 4 and 3 and overwrites 0 to 2; going from three to five
        // overwrites 0 to 2 and appends 3 and 4.
        while (size() > rows.size())
            remove(size() - 1);
        std::copy_n(rows.begin(), size(), rows_.begin());
        // An empty list has no first or last index to report.
        if (size() > 0)
            emit dataChanged(index(0), index(size() - 1));
        // The size grows with each append, so it is also the index of the next missing row.
        while (size() < rows.size())
            append(rows[size()]);
    }

    void append(Row row) { insert(size(), std::move(row)); }

    void insert(int at, Row row) {
        // The view must hear of the change before and after it, so the list is touched only
        // between the two calls. `at` may equal the size, which appends.
        beginInsertRows({}, at, at);
        rows_.insert(at, std::move(row));
        endInsertRows();
        emit countChanged();
    }

    void remove(int at) {
        beginRemoveRows({}, at, at);
        rows_.removeAt(at);
        endRemoveRows();
        emit countChanged();
    }

    /// Changes one row in place: `seats.edit(2, [](Seat& seat) { seat.active = true; });`
    void edit(int at, std::invocable<Row&> auto change) {
        // The row must exist. No roles are named in the signal, which tells the view that any of
        // them may have changed.
        change(rows_[at]);
        emit dataChanged(index(at), index(at));
    }

    // Rows have no children, so a valid parent has none to count.
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : size(); }

    QVariant data(const QModelIndex& at, int role) const override {
        QVariant value;
        // Counts along with the members: Qt::UserRole + 1 picks the second one. A role past the
        // last member leaves the value invalid.
        int memberRole = Qt::UserRole;
        if (has(at.row())) {
            forEachMember(rows_[at.row()], [&](const QString&, const auto& member) {
                if (memberRole++ == role)
                    value = toVariant(member);
            });
        }
        return value;
    }

    QHash<int, QByteArray> roleNames() const override {
        QHash<int, QByteArray> roles;
        for (const QString& name : Row::memberNames())
            roles.insert(Qt::UserRole + static_cast<int>(roles.size()), name.toLatin1());
        return roles;
    }

private:
    // Gives QML types it can read without registration: an enum becomes its number, a record a map
    // by member name and a list a list of variants, nested to any depth.
    template <class T>
    static QVariant toVariant(const T& value) {
        if constexpr (std::is_enum_v<T>) {
            return static_cast<int>(value);
        } else if constexpr (Record<T>) {
            QVariantMap map;
            forEachMember(value,
                          [&](const QString& name, const auto& member) { map[name] = toVariant(member); });
            return map;
        } else if constexpr (json::detail::List<T>) {
            QVariantList list;
            // A nested list comes back wrapped in one variant, so it is added as a single element
            // and not spliced in.
            for (const auto& item : value)
                list += toVariant(item);
            return list;
        } else {
            return QVariant::fromValue(value);
        }
    }

    QList<Row> rows_;
};
