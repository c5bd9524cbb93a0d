// The welcome bonus: one amount for each day on which the player collects it.
import { paise } from '../lib/money.mjs';
import { Refusal } from '../lib/refusal.mjs';

const DAYS = ['10', '20', '30', '50', '75', '100', '150'];
const DAY = 24 * 60 * 60 * 1000;

export default function ({ api, ledger, clock, control, accounts }) {
  const collected = new Map(); // player id -> { days, lastDay }
  const today = () => Math.floor(clock.now() / DAY);
  const stateOf = (player) => collected.get(player.id) ?? { days: 0, lastDay: -1 };

  const bonusRows = DAYS.map((coin, index) => ({
    id: String(index + 1),
    coin,
    game_played: '0',
    added_date: clock.text(),
    updated_date: clock.text(),
  }));

  api.player('api/User/welcome_bonus', ({ player }) => {
    const state = stateOf(player);
    return {
      today_collected: state.lastDay === today() ? '1' : '0',
      collected_days: state.days,
      welcome_bonus: bonusRows,
    };
  });

  api.player('api/User/collect_welcome_bonus', ({ player }) => {
    const state = stateOf(player);
    if (state.lastDay === today()) throw new Refusal(406, 'Bonus Already Collected Today');
    if (state.days >= DAYS.length) throw new Refusal(406, 'Welcome Bonus Completed');
    const coin = DAYS[state.days];
    ledger.credit(player, paise(coin), { source: 'Welcome Bonus', pocket: 'bonus' });
    collected.set(player.id, { days: state.days + 1, lastDay: today() });
    return { message: `₹${coin} Bonus Collected` };
  });

  control('setBonusDays', ({ id, days, today: collectedToday = false }) => {
    if (!accounts.find({ id })) throw new Error(`There is no player ${id}`);
    collected.set(id, { days, lastDay: collectedToday ? today() : -1 });
  });
}
