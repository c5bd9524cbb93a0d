#pragma once

#include "engine/Service.h"

#include <QMap>
#include <QObject>

/// The key-value store that survives a restart. This class keeps it in memory; `FilePreferences` saves it.
class Preferences : public QObject, public Service<Preferences> {
    Q_OBJECT

public:
    Preferences() : Service(this) {}

    bool has(const QString& key) const { return values_.contains(key); }
    QString text(const QString& key, const QString& fallback = {}) const {
        return values_.value(key, fallback);
    }
    int integer(const QString& key, int fallback = 0) const;
    double number(const QString& key, double fallback = 0) const;

    void set(const QString& key, const QString& value);
    void setInteger(const QString& key, int value);
    void setNumber(const QString& key, double value);
    void remove(const QString& key);
    void clear();

    /// Saves now what would otherwise be saved shortly.
    virtual void flush() {}

signals:
    void changed(const QString& key);

protected:
    QMap<QString, QString> values_;
};
