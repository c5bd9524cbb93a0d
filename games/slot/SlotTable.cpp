/*
 * Fills a SlotController with symbols, pay lines, pay table, reel strips, timings and win
 * animations, and switches the optional features. Symbols are plain indexes: the pay table, the
 * strips and the private win animations refer to positions in slotIcons. fitShippedMachine lays
 * the base with scatter, jackpots and big win off; fitKitFeatures then sets the switches on top of
 * it and has the machine apply its rules.
 */
#include "SlotTable.h"

#include "SlotControls.h"

namespace {

// The values are positions in slotIcons, so a new symbol must take the same place in both lists.
enum Symbol { Scatter = 0, A = 1, B = 2, C = 3, Wild = 4 };
// Fills the reels after a run of three or four; -1 lies outside the symbol indexes.
constexpr int any = -1;

PayLine row(QList<int> line, int pay) {
    return PayLine{.line = std::move(line), .pay = pay};
}

} // namespace

void fitShippedMachine(SlotController& machine) {
    machine.slotIcons = {
        {.name = "Star", .iconSprite = "Slot/symbol-scatter", .useWildSubstitute = false},
        {.name = "Cherry", .iconSprite = "Slot/symbol-a"},
        {.name = "Bell", .iconSprite = "Slot/symbol-b"},
        {.name = "Diamond", .iconSprite = "Slot/symbol-c"},
        {.name = "Wild", .iconSprite = "Slot/symbol-wild", .useWildSubstitute = false},
    };
    machine.scatter_id = Scatter;
    machine.wild_id = Wild;
    machine.useWild = true;
    machine.useScatter = false;

    // Rows from the top, one per reel.
    machine.payLines = {
        {1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, {2, 2, 2, 2, 2}, {0, 1, 2, 1, 0}, {2, 1, 0, 1, 2},
        {0, 0, 1, 2, 2}, {2, 2, 1, 0, 0}, {1, 0, 0, 0, 1}, {1, 2, 2, 2, 1}, {1, 2, 1, 0, 1},
    };
    // The loop below appends, so without the clear a second call would double the table.
    machine.payTable.clear();
    const std::pair<Symbol, QList<int>> pays[] = {
        {A, {1, 2, 5}}, {B, {2, 4, 10}}, {C, {3, 6, 15}}, {Wild, {5, 10, 25}}};
    // Each symbol gets a row for three, four and five from the left, 12 rows in all. Three
    // cherries pay 1, which at a line bet of 20 brings 20 coins.
    for (const auto& [symbol, coins] : pays) {
        machine.payTable += row({symbol, symbol, symbol, any, any}, coins[0]);
        machine.payTable += row({symbol, symbol, symbol, symbol, any}, coins[1]);
        machine.payTable += row({symbol, symbol, symbol, symbol, symbol}, coins[2]);
    }

    // Each reel's strip; the round's three symbols are written into its first three places.
    const QList<QList<int>> strips = {
        {A, B, C, A, Scatter, B, A, Wild, C, A, B, Scatter},
        {B, A, Scatter, C, A, B, Wild, A, C, B, A, Scatter},
        {C, Scatter, A, B, A, Wild, C, B, A, Scatter, B, A},
        {A, C, B, Scatter, A, B, C, Wild, A, B, Scatter, C},
        {B, Scatter, A, C, B, A, Wild, C, A, Scatter, B, A},
    };
    // A reel past the fifth would get the first strip. The delays stagger the reels: the first has
    // none, the fifth 0.06 * 4 = 0.24 s at the start and 0.08 * 4 = 0.32 s of added turn.
    for (int reel = 0; reel < machine.slotGroupsBeh.size(); ++reel) {
        SlotGroupBehavior& group = *machine.slotGroupsBeh[reel];
        group.symbOrder = strips.value(reel, strips.first());
        group.spinStartDelay = Seconds(0.06 * reel);
        group.addRotateTime = Seconds(0.08 * reel);
        group.spinSpeedMultiplier = 6;
    }
    machine.turn.mainRotateType = EaseAnim::EaseInOutSine;
    machine.turn.inRotType = EaseAnim::EaseOutQuad;
    machine.turn.outRotType = EaseAnim::EaseOutBack;
    machine.turn.outRotAngle = 6;
    machine.turn.inRotTime = 0.2s;
    machine.turn.mainRotateTimeRandomize = 4;

    machine.winSymbolBehaviors = {
        {.kind = WinSymbolBehavior::Kind::WinSpriteScaleBehavior, .winTag = "spritescale", .count = 3}};
    // The wild blinks and the star sparkles where the others swell.
    machine.privateWinBehaviors = {
        {Wild,
         {{.kind = WinSymbolBehavior::Kind::WinSpriteBlinkBehavior, .winTag = "spritescale", .count = 3}}},
        {Scatter, {{.kind = WinSymbolBehavior::Kind::WinSpriteSeqAnimBehavior, .winTag = "spritescale"}}},
    };
    machine.winLineFlashing = SlotController::WinLineFlashing::Sequenced;
    machine.lineWinShowTime = 3s;
    machine.useBigWin = false;
    machine.jackpotRules = {};
}

void fitKitFeatures(SlotController& machine, SlotControls& controls, bool on) {
    machine.jackpotRules = {.useMiniJackPot = on, .useMaxiJackPot = on, .useMegaJackPot = on};
    machine.useScatter = on;
    machine.scatterPayTable = on ? QList<ScatterPay>{{.scattersCount = 3, .freeSpins = 1},
                                                     {.scattersCount = 4, .freeSpins = 2},
                                                     {.scattersCount = 5, .freeSpins = 3}}
                                 : QList<ScatterPay>{};
    machine.useLineBetFreeSpinMultiplier = false;
    machine.useBigWin = on;
    // Not tied to `on`: the limit stays at 200 when the features are turned off again.
    machine.player.minWin = 200;
    controls.hold.active = on;
    // Comes last, so that the rules are applied with the switches set above.
    machine.applyRules();
}
