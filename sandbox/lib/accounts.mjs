import { randomBytes } from 'node:crypto';
import { Refusal } from './refusal.mjs';

const words = (text) => text.trim().split(/\s+/);
const filled = (names, value) => Object.fromEntries(names.map((name) => [name, value]));

const TEXT_COLUMNS = words(`bank_detail adhar_card upi password mobile email source gender fcm unique_token
  user_category`);
const ZERO_COLUMNS = words(`user_type referred_by spin_remaining table_id poker_table_id head_tail_room_id
  rummy_table_id ander_bahar_room_id dragon_tiger_room_id jackpot_room_id seven_up_room_id rummy_pool_table_id
  rummy_deal_table_id color_prediction_room_id color_prediction_1_min_room_id color_prediction_3_min_room_id
  car_roulette_room_id animal_roulette_room_id ludo_table_id red_black_id baccarat_id jhandi_munda_id
  roulette_id rummy_tournament_table_id target_room_id ander_bahar_plus_room_id golden_wheel_room_id
  golden_wheel_star game_played status premium user_category_id isDeleted`);
const COMPUTER_NAMES = words(`Aarav Meera Kabir Ananya Rohan Isha Vikram Priya Arjun Diya Farhan Kavya Nikhil
  Sana Dev Tara Imran Neha Yash Zoya`);
const COMPUTER_FLOAT = 10_000_000; // paise

/** The players. A player is a plain object of text columns; their money is in the ledger. */
export class Accounts {
  #players = [];
  #clock;
  #ledger;

  constructor({ clock, ledger, avatars }) {
    this.#clock = clock;
    this.#ledger = ledger;
    /** The file names of the stock pictures under "data/post/". */
    this.avatars = avatars;
  }

  /** A new player with an empty wallet; `columns` override the defaults. */
  create(columns = {}) {
    const index = this.#players.length;
    const id = String(1001 + index);
    const player = {
      id,
      name: `Player ${id}`,
      ...filled(TEXT_COLUMNS, ''),
      ...filled(ZERO_COLUMNS, '0'),
      profile_pic: this.avatars[index % this.avatars.length] ?? '',
      referral_code: `PLAY${id}`,
      app_version: '1',
      added_date: this.#clock.text(),
      updated_date: this.#clock.text(),
      ...columns,
    };
    this.newToken(player);
    this.#players.push(player);
    return player;
  }

  /** New computer opponents (`user_type` "1"), each with a name, a picture and money to play with. */
  computers(count) {
    return Array.from({ length: count }, () => {
      const name = COMPUTER_NAMES[this.#players.length % COMPUTER_NAMES.length];
      const player = this.create({ name, user_type: '1' });
      this.#ledger.credit(player, COMPUTER_FLOAT, { source: 'Opening Balance', pocket: 'unutilized' });
      return player;
    });
  }

  isComputer(player) {
    return player.user_type === '1';
  }

  /** Every player whose columns equal the given ones: `filter({ referred_by: id })`. */
  filter(columns) {
    const wanted = Object.entries(columns);
    return this.#players.filter((player) => wanted.every(([name, value]) => player[name] === String(value)));
  }

  find(columns) {
    return this.filter(columns)[0];
  }

  /** Logs the player out of every other device. */
  newToken(player) {
    player.token = randomBytes(16).toString('hex');
    return player.token;
  }

  /** The player named by a call's fields or an event's payload; refuses a stale token with 411. */
  authenticate({ user_id, id, token } = {}) {
    const player = this.find({ id: user_id ?? id });
    if (!player || player.token !== token) throw new Refusal(411, 'Invalid User');
    return player;
  }

  /** The player's own row, as login and profile replies carry it. */
  row(player) {
    return { ...player, password: '', ...this.#ledger.wallets(player) };
  }
}
