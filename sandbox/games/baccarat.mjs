// Baccarat: two hands of two or three cards by the drawing rules; the higher total wins, or they tie.
import { RANKS, rankOf, shuffledDeck } from '../lib/cards.mjs';
import { timedRoom } from '../lib/rooms.mjs';

const ODDS = { 0: 2, 1: 1.95, 2: 9, 3: 12, 4: 12 };
const points = (card) => Math.min(RANKS.indexOf(rankOf(card)) + 1, 10) % 10;
const total = (cards) => cards.reduce((sum, card) => sum + points(card), 0) % 10;

/** Whether the banker draws, given its total and the player's third card (or none). */
function bankerDraws(banker, third) {
  if (third === undefined) return banker <= 5;
  const value = points(third);
  if (banker <= 2) return true;
  return (
    banker <= 6 &&
    {
      3: value !== 8,
      4: value >= 2 && value <= 7,
      5: value >= 4 && value <= 7,
      6: value === 6 || value === 7,
    }[banker]
  );
}

/** The cards in dealing order: Player, Banker, Player, Banker, then the third cards. */
function dealHands(deck) {
  const player = [deck[0], deck[2]];
  const banker = [deck[1], deck[3]];
  const dealt = deck.slice(0, 4);
  let next = 4;
  if (total(player) < 8 && total(banker) < 8) {
    const third = total(player) <= 5 ? deck[next++] : undefined;
    if (third) (player.push(third), dealt.push(third));
    if (bankerDraws(total(banker), third)) (banker.push(deck[next]), dealt.push(deck[next]));
  }
  const winning = total(player) > total(banker) ? '0' : total(player) < total(banker) ? '1' : '2';
  const pair = (hand) => (rankOf(hand[0]) === rankOf(hand[1]) ? '1' : '0');
  return { dealt, winning, player_pair: pair(player), banker_pair: pair(banker) };
}

export default function (sandbox) {
  timedRoom(sandbox, {
    namespace: '/baccarat',
    prefix: 'baccarat',
    openSeconds: 15,
    pause: () => 10_000,
    codes: ['0', '1', '2', '3', '4'],
    betPath: 'api/Baccarat/place_bet',
    resultPath: 'api/baccarat/get_result',
    source: 'Baccarat',
    history: 'wallet_history_baccarat',
    roundColumn: 'baccarat_id',
    // A scripted outcome names the winning main area: "0" Player, "1" Banker or "2" a tie.
    deal(round, luck, side) {
      let hands = dealHands(shuffledDeck(luck));
      for (let tries = 0; side !== undefined && hands.winning !== String(side) && tries < 500; tries++)
        hands = dealHands(shuffledDeck(luck));
      round.cards = hands.dealt;
      round.winning = hands.winning;
      round.pairs = { player_pair: hands.player_pair, banker_pair: hands.banker_pair };
    },
    odds(bet, round) {
      if (bet.bet === '3') return round.pairs.player_pair === '1' ? ODDS[3] : 0;
      if (bet.bet === '4') return round.pairs.banker_pair === '1' ? ODDS[4] : 0;
      return bet.bet === round.winning ? ODDS[bet.bet] : 0;
    },
    snapshot(round, base) {
      const pairs = round.status === '1' ? round.pairs : { player_pair: '0', banker_pair: '0' };
      return { ...base, game_data: [{ ...base.game_data[0], ...pairs }] };
    },
    lastWinning: (round) => round.pairs,
  });
}
