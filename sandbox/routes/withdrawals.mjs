// Withdrawals: the fixed amounts, requests to the bank or the crypto wallet, and their log. A request
// takes the money from the winnings at once; a rejection gives it back.
import { paise } from '../lib/money.mjs';
import { Refusal } from '../lib/refusal.mjs';

const MINIMUM = 10_000; // paise
const PLANS = ['100', '500', '1000'];

export default function ({ api, clock, ledger, accounts, control }) {
  const requests = [];
  const plans = PLANS.map((amount, index) => ({
    id: String(index + 1),
    img: '',
    title: `₹${amount}`,
    coin: amount,
    amount,
    isDeleted: '0',
    created_date: '2024-01-01 10:00:00',
    updated_date: '2024-01-01 10:00:00',
  }));

  const request = (player, amount, type, redeem_id) => {
    if (type !== '0' && type !== '1') throw new Refusal(406, 'Choose the bank or the crypto wallet');
    const bank = player.bank ?? {};
    if (type === '0' && !bank.acc_no) throw new Refusal(406, 'Please add your bank details first');
    if (type === '1' && !bank.crypto_address) throw new Refusal(406, 'Please add your crypto wallet first');
    if (amount < MINIMUM) throw new Refusal(406, 'The minimum withdrawal is ₹100');
    if (ledger.balance(player, 'winning') < amount) throw new Refusal(406, 'Insufficient Winning Amount');
    const row = {
      id: String(requests.length + 1),
      user_id: player.id,
      redeem_id,
      coin: String(amount / 100),
      mobile: player.mobile,
      status: '0',
      created_date: clock.text(),
      updated_date: clock.text(),
      isDeleted: '0',
      user_name: player.name,
      user_mobile: player.mobile,
      bank_detail: type === '0' ? bank.acc_no : '',
      adhar_card: '',
      upi: type === '1' ? bank.crypto_address : '',
    };
    row.entry = ledger.debit(player, amount, { source: 'Withdraw', reference: row.id, from: ['winning'] });
    requests.push(row);
    return { message: 'Withdraw Request Submitted' };
  };

  api.player('api/Redeem/list', () => ({ List: plans }));

  api.player('api/Redeem/Withdraw', ({ player, fields }) => {
    const chosen = plans.find((row) => row.id === fields.redeem_id) ?? fail(404, 'Invalid Redeem Plan');
    return request(player, paise(chosen.amount), fields.type, chosen.id);
  });

  api.player('api/Redeem/Withdraw_custom', ({ player, fields }) =>
    request(player, paise(fields.amount), fields.type, '0'),
  );

  api.player('api/User/withdrawal_log', ({ player }) => ({
    data: requests.filter((row) => row.user_id === player.id).map(({ entry, ...row }) => row),
  }));

  control('withdrawals', ({ id }) =>
    requests.filter((row) => row.user_id === id).map(({ entry, ...row }) => row),
  );
  control('settleWithdrawal', ({ request: id, approve }) => {
    const row = requests.find((item) => item.id === String(id)) ?? fail(404, `There is no request ${id}`);
    if (row.status !== '0') return row;
    row.status = approve ? '1' : '2';
    if (!approve) ledger.refund(row.entry, { source: 'Withdraw Rejected' });
    return { ...row, entry: undefined };
  });
  control('setPayout', ({ id, bank = '', crypto = '' }) => {
    const player = accounts.find({ id }) ?? fail(404, `There is no player ${id}`);
    player.bank = { ...(player.bank ?? {}), acc_no: bank, crypto_address: crypto };
  });
  control('credit', ({ id, amount, pocket = 'winning', source = 'Winning' }) => {
    const player = accounts.find({ id }) ?? fail(404, `There is no player ${id}`);
    ledger.credit(player, paise(amount), { source, pocket });
    return ledger.wallets(player);
  });
}

function fail(code, message) {
  throw new Refusal(code, message);
}
