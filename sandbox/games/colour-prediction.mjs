// Colour prediction: four independent rooms that differ only in the length of a round. Each round draws a
// number from 0 to 9; a player stakes on the number, on its colour or on its size. The 30-second room is the
// one that the wheel table plays too.
import { Refusal } from '../lib/refusal.mjs';
import { timedRoom } from '../lib/rooms.mjs';

const PERIODS = [
  {
    family: 'ColorPrediction',
    prefix: 'color_prediction',
    seconds: 30,
    history: 'wallet_history_color_prediction',
  },
  { family: 'ColorPrediction1Min', prefix: 'color_prediction_1min', seconds: 60 },
  { family: 'ColorPrediction3Min', prefix: 'color_prediction_3min', seconds: 180 },
  { family: 'ColorPrediction5Min', prefix: 'color_prediction_5min', seconds: 300 },
];

// "0" to "9" the numbers, "10" Green, "11" Violet, "12" Red, "15" Big, "16" Small.
const CODES = [...Array.from({ length: 13 }, (_, code) => String(code)), '15', '16'];
const GREEN = ['1', '3', '5', '7', '9'];
const RED = ['0', '2', '4', '6', '8'];
const VIOLET = ['0', '5'];
const HISTORY_SHOWN = 20;

/** What one rupee on `bet` returns when `number` is drawn. The half-colours of 0 and 5 pay less. */
export function odds(bet, number) {
  const half = VIOLET.includes(number);
  if (/^\d$/.test(bet)) return bet === number ? 9 : 0;
  if (bet === '10') return GREEN.includes(number) ? (half ? 1.5 : 2) : 0;
  if (bet === '12') return RED.includes(number) ? (half ? 1.5 : 2) : 0;
  if (bet === '11') return half ? 4.5 : 0;
  if (bet === '15') return Number(number) >= 5 ? 2 : 0;
  if (bet === '16') return Number(number) < 5 ? 2 : 0;
  return 0;
}

function period(sandbox, { family, prefix, seconds, history = `wallet_history_${prefix}` }) {
  const { api, histories } = sandbox;
  const drawn = []; // the rounds played, newest first

  const myBets = (round) => {
    const last = round.bets.at(-1)?.player;
    const stake = (code) =>
      round.bets
        .filter((bet) => bet.player === last && bet.bet === code)
        .reduce((all, bet) => all + bet.stake, 0) / 100;
    const mine = Object.fromEntries(
      Array.from({ length: 13 }, (_, code) => [`my_bet_${code}`, stake(String(code))]),
    );
    return { ...mine, my_bet_big: stake('15'), my_bet_small: stake('16') };
  };

  timedRoom(sandbox, {
    namespace: `/${prefix}`,
    prefix,
    openSeconds: seconds,
    // The end of the wheel table: "STOP BET", the spin, the blink and the result; the period table needs less.
    pause: () => 9000,
    codes: CODES,
    betPath: `api/${family}/place_bet`,
    resultPath: `api/${family}/get_result`,
    source: 'Colour Prediction',
    history,
    roundColumn: 'color_prediction_id',
    // A scripted outcome is the number drawn.
    deal(round, luck, number) {
      round.cards = [];
      round.winning = number === undefined ? String(luck.int(0, 9)) : String(number);
      drawn.unshift({
        id: String(round.id),
        room_id: '1',
        card1: '',
        card2: '',
        card3: '',
        winning: round.winning,
        status: '1',
        winning_amount: '0',
        user_amount: '0',
        comission_amount: '0',
        total_amount: '0',
        admin_profit: '0',
        end_datetime: sandbox.clock.text(),
        random: '0',
        added_date: sandbox.clock.text(round.opened),
        updated_date: sandbox.clock.text(),
      });
      drawn.splice(HISTORY_SHOWN);
    },
    odds: (bet, round) => odds(bet.bet, round.winning),
    snapshot: (round, base) => ({ ...base, online_users: [], ...myBets(round) }),
  });

  api.player(`api/${family}/myHistory`, ({ player }) => ({
    game_data: histories.rows(history, player).map((row) => ({ status: '0', ...row })),
  }));
  api.player(`api/${family}/GameHistory`, () => ({ last_winning: drawn }));
  // The player's token is checked too, so that nobody reads another player's bets by their id.
  api.player(`api/${family}/get_bet_details`, ({ player, fields }) => {
    const row = histories.rows(history, player).find((bet) => bet.id === String(fields.bet_id));
    if (!row) throw new Refusal(404, 'No such bet');
    const round = drawn.find((past) => past.id === row.color_prediction_id);
    return {
      bet_id_details: {
        id: row.id,
        winning: round?.winning ?? '',
        status: round ? '1' : '0',
        bet: row.bet,
        amount: row.amount,
        winning_amount: row.winning_amount,
        user_amount: row.user_amount,
        comission_amount: row.comission_amount,
        added_date: row.added_date,
        name: player.name,
      },
    };
  });
}

export default function (sandbox) {
  for (const each of PERIODS) period(sandbox, each);
}
