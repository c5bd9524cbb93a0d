#pragma once

#include "engine/Behaviour.h"
#include "engine/Subscription.h"

/// Keeps a file of the log on one named phone, so that a tester's device can hand over what happened in a
/// match. On any other device it only clears the old file. Lines reach it masked, like every log line.
class LudoClassic_Log_SaverOffline : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    /// The file is this name with ".text", in the app's own folder.
    EDITED(QString, logFileName, "LudoClassicLog")
    /// The one device that writes; empty takes the settings "LudoLogDeviceModel" and
    /// "LudoLogDeviceIdentifier", and with those empty no device writes.
    EDITED(QString, deviceModel)
    EDITED(QString, deviceIdentifier)
    /// While false, no line is written.
    EDITED(bool, saving, true)

    explicit LudoClassic_Log_SaverOffline(QObject* parent = nullptr) : Behaviour(parent) {}
    void Start() override;

    QString filePath() const;

private:
    bool onTheNamedDevice() const;
    void save(const QString& line) const;

    Subscription listening_;
};
