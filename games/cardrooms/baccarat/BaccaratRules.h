#pragma once

#include <QStringList>

/// Where the dealt cards of a Baccarat round lie. The server decides the round; this only says which
/// hand each card belongs to, since the snapshot lists them in dealing order without naming the hand.
namespace BaccaratRules {

enum Hand { Player, Banker };

/// A card's points: the face value, 0 for tens and court cards, 1 for the ace.
int points(const QString& card);
/// The hand of each card, dealt Player, Banker, Player, Banker and then the third cards. Player draws a
/// third card on 0 to 5 when neither hand has a natural 8 or 9, so a fifth card is Player's exactly then.
QList<Hand> hands(const QStringList& cards);

} // namespace BaccaratRules
