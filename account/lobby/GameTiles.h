#pragma once

#include <QList>
#include <QString>

class LoaderScript;

/// The lobby's games: one row each, in the order of the grid.
namespace GameTiles {

enum Category { All, Rummy, SmallGames, Roulette, CoinGames, Slots, Categories };

struct Tile {
    enum class Opens { Scene, PracticeRummy, Ludo, Tournament, Poker };

    QString name;
    /// The illustration in the lobby's pack.
    QString picture;
    /// The scene's key, for a tile that opens a scene.
    QString scene;
    Opens opens = Opens::Scene;
    /// The tabs besides "All" that show it, as bits of `Category`.
    int categories = 0;

    bool in(int category) const { return category == All || (categories & (1 << category)) != 0; }
};

const QList<Tile>& all();
/// Whether the app has the scene that the tile opens.
bool built(const Tile& tile);
/// Opens the game, downloading its content first where it needs some; a game that is not built yet says so.
void open(const Tile& tile, LoaderScript* progress);

} // namespace GameTiles
