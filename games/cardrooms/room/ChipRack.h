#pragma once

#include "engine/Shown.h"
#include "games/cardrooms/room/GameBetUtil.h"

#include <QObject>
#include <QVariantList>

/// The row of chips at the foot of a room: their values, which are live and which one is chosen.
class ChipRack : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QVariantList values READ valueList CONSTANT)
    SHOWN(QVariantList, enabled)
    SHOWN(int, selected, 0)
    /// The stake of a tap; "0" means no usable chip.
    SHOWN(QString, betamount, "0")
    /// Some chip answers a tap.
    SHOWN(bool, live, false)

    explicit ChipRack(QList<int> values = {10, 50, 100, 500, 1000});

    const QList<int>& chipValues() const { return values_; }
    QVariantList valueList() const;
    /// The chip that the player taps; one that is not live does nothing.
    Q_INVOKABLE void choose(int index);
    /// Applies the wallet rule to the stored wallet, with betting `open` or closed.
    void UpdateButtonInteractability(bool open);
    /// Every chip live while `open`, whatever the wallet, for a room that leaves the check to the server.
    void openAll(bool open);
    /// Every chip dead, as when betting closes.
    void closeAll() { UpdateButtonInteractability(false); }
    bool anyLive() const;

signals:
    /// The player chose a chip.
    void chosen(int index);

private:
    void show(const ChipState& state);

    QList<int> values_;
    ChipState state_;
    bool openAll_ = false;
};
