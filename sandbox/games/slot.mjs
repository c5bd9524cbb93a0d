// The slot machine's rounds on "/slot_game": 20 seconds of bets, then the window, its winning lines and the
// settlement, which pays the same table that the client's pay table window shows.
import { paise, rupees, times } from '../lib/money.mjs';
import { Refusal } from '../lib/refusal.mjs';

const BETTING = 20; // seconds
const CLOSED = 12;
const SYMBOLS = ['*', 'A', 'B', 'C', 'W'];
const WEIGHTS = { '*': 26, A: 30, B: 22, C: 14, W: 8 };
const WILD = 'W';

// Rows from the top, one per reel.
const PAYLINES = [
  [1, 1, 1, 1, 1],
  [0, 0, 0, 0, 0],
  [2, 2, 2, 2, 2],
  [0, 1, 2, 1, 0],
  [2, 1, 0, 1, 2],
  [0, 0, 1, 2, 2],
  [2, 2, 1, 0, 0],
  [1, 0, 0, 0, 1],
  [1, 2, 2, 2, 1],
  [1, 2, 1, 0, 1],
];
// Times the line bet for three, four and five from the left; the wild stands in from the second reel on.
const PAYTABLE = {
  A: { 3: 1, 4: 2, 5: 5 },
  B: { 3: 2, 4: 4, 5: 10 },
  C: { 3: 3, 4: 6, 5: 15 },
  W: { 3: 5, 4: 10, 5: 25 },
};

/** The best win of one line: the longest run from the left of its first symbol, wilds standing in after it. */
function lineWin(grid, line) {
  const cells = line.map((row, reel) => grid[row * 5 + reel]);
  const first = cells[0];
  if (!PAYTABLE[first]) return null;
  let run = 1;
  while (run < 5 && (cells[run] === first || (first !== WILD && cells[run] === WILD))) run += 1;
  const multiply = PAYTABLE[first][run];
  return multiply ? { symbol: first, multiply } : null;
}

export const winningsOf = (grid) =>
  PAYLINES.flatMap((line, payline) => {
    const win = lineWin(grid, line);
    return win ? [{ payline, ...win }] : [];
  });

export default function ({ api, namespace, clock, ledger, outcomes, random }) {
  const room = namespace('/slot_game');
  const luck = random.fork('slot');
  const settled = new Map(); // round id -> player id -> result
  let round = { id: 1, status: 0, left: BETTING, grid: [], winnings: [], bets: [], lastWinning: [] };

  const draw = () => {
    const bag = SYMBOLS.flatMap((symbol) => Array(WEIGHTS[symbol]).fill(symbol));
    return Array.from({ length: 15 }, () => luck.pick(bag));
  };

  const snapshot = () => ({
    paylines: PAYLINES,
    paytable: PAYTABLE,
    game_data: [
      {
        id: round.id,
        room_id: 1,
        main_card: '',
        winning: '',
        status: round.status,
        added_date: clock.text(),
        time_remaining: round.left,
        end_datetime: clock.text(),
        updated_date: clock.text(),
        reel_grid: round.status === 0 ? [] : round.grid,
        winnings: round.status === 0 ? [] : round.winnings,
      },
    ],
    game_cards: [],
    online: room.sockets.length,
    last_winning: round.lastWinning,
  });

  const tell = (target) => {
    target.emit('slot_game_timer', String(round.left));
    target.emit('slot_game_status', JSON.stringify(snapshot()));
  };

  room.onConnect((socket) => tell(socket));

  function close() {
    const scripted = outcomes.next('slot');
    round.grid = scripted?.grid ?? draw();
    round.winnings = scripted?.winnings ?? winningsOf(round.grid);
    const multiply = round.winnings.reduce((sum, { multiply }) => sum + multiply, 0);
    const results = new Map();
    for (const { player, stake } of round.bets) {
      const win = times(stake, multiply);
      if (win > 0) ledger.credit(player, win, { source: 'Slot', reference: round.id });
      const before = results.get(player.id) ?? { player, stake: 0, win: 0 };
      results.set(player.id, { player, stake: before.stake + stake, win: before.win + win });
    }
    settled.set(round.id, results);
    round.status = 1;
    round.left = CLOSED;
  }

  function open() {
    const last = { id: round.id, room_id: 1, reel_grid: round.grid, winnings: round.winnings, status: 1 };
    round = {
      id: round.id + 1,
      status: 0,
      left: BETTING,
      grid: [],
      winnings: [],
      bets: [],
      lastWinning: [last, ...round.lastWinning].slice(0, 10),
    };
  }

  clock.every(1000, () => {
    round.left -= 1;
    if (round.left <= 0) {
      if (round.status === 0) close();
      else open();
    }
    tell(room);
  });

  api.player('api/slotgame/place_bet', ({ player, fields }) => {
    if (round.status !== 0 || fields.game_id !== String(round.id))
      throw new Refusal(406, 'Betting is closed');
    const stake = paise(fields.amount);
    if (stake < 500) throw new Refusal(406, 'The least line bet is 5');
    const entry = ledger.debit(player, stake, { source: 'Slot', reference: round.id });
    round.bets.push({ player, stake });
    return { bet_id: entry.id, wallet: ledger.wallets(player).wallet };
  });

  api.player('api/slotgame/get_result', ({ player, fields }) => {
    const result = settled.get(Number(fields.game_id))?.get(player.id);
    const wallet = ledger.wallets(player).wallet;
    if (!result)
      return {
        message: 'No bet in this round',
        code: 101,
        win_amount: 0,
        bet_amount: 0,
        diff_amount: 0,
        wallet,
      };
    const { stake, win } = result;
    return {
      message: win > 0 ? 'You won' : 'You lost',
      code: win > 0 ? 102 : 103,
      win_amount: Number(rupees(win)),
      bet_amount: Number(rupees(stake)),
      diff_amount: Number(rupees(Math.abs(win - stake))),
      wallet,
    };
  });
}
