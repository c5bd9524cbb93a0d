#pragma once

#include "engine/Behaviour.h"
#include "engine/net/Socket.h"
#include "games/roulette/RouletteRecords.h"

/// The 2D roulette table: a flat felt of buttons and a wheel picture that turns, playing the same server
/// game as the 3D table. It has no cancel, repeat or limit, and shows the balance as it was on opening.
///
/// An area's index is its bet code, and 00 sends "-1".
class Roulette2DManager : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

    SHOWN(QString, timertext)
    SHOWN(QString, stoptext)
    SHOWN(bool, stop)
    SHOWN(QString, UserWalletText)
    SHOWN(QString, UserNameText)
    /// The player's picture for their plate, once loaded.
    SHOWN(QVariant, UserProfilePic)
    /// The selected chip's value.
    SHOWN(int, bet_amount)
    SHOWN(bool, chipsEnabled)
    /// The last winning numbers, newest first, as the server wrote them but 00 for "-1".
    SHOWN(QStringList, lastwinningprediction)
    /// The same for the strip: maps of "text" and an empty "colour", since this table shows none.
    SHOWN(QVariantList, historyRows)
    /// Coins on the felt: maps of the area's "code" and the chip's "value".
    SHOWN(QVariantList, coins)
    /// The wheel: its turn in degrees, how far it has grown to the middle (0 to 1), and the ball's angle.
    SHOWN(double, wheelAngle)
    SHOWN(double, wheelZoom)
    SHOWN(double, ballAngle)
    SHOWN(bool, ballShown)
    /// The areas that blink for the winning number, and whether they show now.
    SHOWN(QList<int>, blinking)
    SHOWN(bool, blinkOn)

public:
    Roulette2DManager();
    ~Roulette2DManager() override;

    void Start() override;

    /// The chip values, and every area as "code", "name" and its place on the felt.
    Q_PROPERTY(QList<int> chipValues READ chipValues CONSTANT)
    Q_PROPERTY(QVariantList areas READ areas CONSTANT)
    static QList<int> chipValues();
    static QVariantList areas();

    Q_INVOKABLE void SelectCoin(int value);
    Q_INVOKABLE void PlceBet(const QString& bet);
    Q_INVOKABLE void ClickOnExitGame();
    /// Leaves for the 3D table, which plays the same rounds.
    Q_INVOKABLE void changeRoom();
    Q_INVOKABLE void OnMusicToggleChanged(bool on);
    Q_INVOKABLE void OnSoundToggleChanged(bool on);

    /// The areas that blink for a winning pocket (37 for 00): its number, colour, dozen, half and parity.
    static QList<int> winningAreas(int pocket);

    RouletteRootObject RouletteData;
    bool can_bet = false;
    bool show = false;

private:
    void leave(const QString& scene);
    void onTimer(const QString& seconds);
    void onStatus(const QString& snapshot);
    Task<> loadPicture(QString fileName);
    Task<> banner(QString text, bool opensChips);
    Task<> placeBet(QString bet, int stake, QString round);
    Task<> winner(RouletteGameData round);
    Task<> restart(QString round);
    Task<> getResult(QString round);
    Task<> blink(QList<int> areas);

    std::unique_ptr<Socket> Manager;
    /// The round whose close is being shown, so that a repeated closed snapshot shows it once.
    QString finished_;
    Routine banner_, winner_;
};
