// Adding cash: the plans, gateway and crypto orders, manual UPI, USDT and agent proofs, and the purchases.
// A deposit waits for the operator; under ./dev run it is approved by itself a few seconds later, and a
// test approves or rejects it through the control path.
import { paise } from '../lib/money.mjs';
import { Refusal } from '../lib/refusal.mjs';

const AUTO_APPROVAL = 4000; // ms

const plan = (id, coin, price) => ({
  id: String(id),
  coin: String(coin),
  price: String(price),
  title: `₹${price}`,
  added_date: '2024-01-01 10:00:00',
  updated_date: '2024-01-01 10:00:00',
  isDeleted: '0',
});

const PLANS = [
  plan(1, 105, 100),
  plan(2, 324, 300),
  plan(3, 550, 500),
  plan(4, 1120, 1000),
  plan(5, 2300, 2000),
  plan(6, 6000, 5000),
];
const AGENTS = [
  { id: '7', user_id: '0', name: 'Asha Traders', image: 'agent-asha.png' },
  { id: '9', user_id: '0', name: 'Ravi Payments', image: 'agent-ravi.png' },
];

export default function (sandbox) {
  const { api, clock, ledger, accounts, uploads, control } = sandbox;
  let plans = PLANS.map((row) => ({ ...row }));
  let agents = AGENTS.map((row) => ({
    ...row,
    created_at: '2024-01-01 10:00:00',
    updated_at: '',
    isDeleted: '0',
  }));
  let payee = { qr_image: 'payee-qr.png', upi_id: 'parlour.pay@okplay' };
  const purchases = [];

  const purchase = (player, columns) => {
    const row = {
      id: String(purchases.length + 1),
      user_id: player.id,
      plan_id: '',
      payment: '',
      transaction_id: '',
      transaction_type: '',
      photo: '',
      status: '0',
      utr: '',
      extra: '',
      razor_payment_id: '',
      json_response: '',
      added_date: clock.text(),
      updated_date: clock.text(),
      isDeleted: '0',
      ...columns,
    };
    purchases.push(row);
    if (!clock.manual) clock.after(AUTO_APPROVAL, () => settle(row, '1'));
    return row;
  };

  /** Approval credits the plan's coins; a rejection credits nothing. */
  const settle = (row, status) => {
    if (row.status !== '0') return row;
    row.status = status;
    row.updated_date = clock.text();
    const player = accounts.find({ id: row.user_id });
    if (status === '1')
      ledger.credit(player, paise(row.coin), { source: 'Add Cash', reference: row.id, pocket: 'unutilized' });
    return row;
  };

  const amountOf = (text) => {
    const amount = paise(text);
    if (amount < 100) throw new Refusal(406, 'Please Enter Amount Greater than 0');
    return amount;
  };

  const offered = (id) => plans.find((row) => row.id === id && row.isDeleted !== '1');

  api.player('api/plan', () => ({ PlanDetails: plans }));

  api.player('api/Plan/Place_Order_Upi_Gateway', ({ player, fields }) => {
    let coin = fields.amount;
    if (fields.plan_id) {
      const chosen = offered(fields.plan_id) ?? fail(404, 'This plan is no longer offered');
      if (chosen.price !== fields.amount) throw new Refusal(406, 'The amount is not the plan’s price');
      coin = chosen.coin;
    }
    amountOf(fields.amount);
    const row = purchase(player, {
      plan_id: fields.plan_id ?? '',
      coin,
      price: fields.amount,
      transaction_type: 'upi',
    });
    return {
      order_id: Number(row.id),
      Total_Amount: row.price,
      intent_url: '',
      intentData: `upi://pay?pa=${payee.upi_id}&pn=Parlour&am=${row.price}.00&cu=INR&tr=ORD${row.id}`,
    };
  });

  api.player('api/Plan/get_qr', () => ({
    qr_image: `${sandbox.origin}/uploads/images/${payee.qr_image}`,
    upi_id: payee.upi_id,
  }));

  api.player('api/Plan/get_usdt_qr', () => ({
    qr_image: `${sandbox.origin}/uploads/images/usdt-qr.png`,
    upi_id: '',
    usdt_address: 'TPLAYxSandboxUsdt7Qm3vXk9Ld2Rw',
  }));

  api.player('api/Plan/addcash', ({ player, fields }) => {
    if (!fields.utr?.trim()) throw new Refusal(406, 'Please enter the UTR of your transfer');
    amountOf(fields.price);
    const photo = uploads.keep(fields.ss_image);
    purchase(player, {
      coin: fields.price,
      price: fields.price,
      utr: fields.utr.trim(),
      photo,
      transaction_type: fields.type === 'USDT' ? 'usdt' : 'manual',
    });
    return { message: 'Payment Request Submitted', Utr: fields.utr.trim() };
  });

  api.player('api/Plan/Place_Order_NowPayment', ({ player, fields }) => {
    const chosen = plans.find((row) => row.price === fields.amount && row.coin === fields.coin);
    if (!chosen) throw new Refusal(406, 'Please choose a plan');
    const row = purchase(player, {
      plan_id: chosen.id,
      coin: chosen.coin,
      price: chosen.price,
      transaction_type: 'crypto',
    });
    return {
      order_id: Number(row.id),
      Total_Amount: row.price,
      payment_id: `NP${row.id}`,
      pay_address: `TPLAYcrypto${row.id.padStart(4, '0')}Order${player.id}`,
      pay_amount: Math.round((Number(row.price) / 83.5) * 100) / 100,
      coin_type: 'usdttrc20',
    };
  });

  // The USDT panel names the player by id alone.
  api.open('api/User/purchase_history', ({ fields }) => {
    const player = accounts.find({ id: fields.user_id }) ?? fail(411, 'Invalid User');
    if (fields.token !== undefined) accounts.authenticate(fields);
    return { purchase_history: purchases.filter((row) => row.user_id === player.id).reverse() };
  });

  api.player('api/User/get_payment_method_by_user_id', () => ({ agent_name: '', data: agents }));

  api.player('api/User/addPaymentProof', ({ player, fields }) => {
    if (!agents.some((agent) => agent.id === fields.agent_id)) throw new Refusal(404, 'Unknown agent');
    if (!fields.txn_id?.trim()) throw new Refusal(406, 'Please enter the UTR of your transfer');
    const photo = uploads.keep(fields.image);
    purchase(player, {
      coin: '0',
      price: '0',
      utr: fields.txn_id.trim(),
      photo,
      extra: fields.agent_id,
      transaction_type: 'agent',
    });
    return { message: 'Payment Proof Submitted', Utr: fields.txn_id.trim() };
  });

  control('deposits', ({ id }) => purchases.filter((row) => row.user_id === id));
  control('approveDeposit', ({ order, coin }) => {
    const row =
      purchases.find((item) => item.id === String(order)) ?? fail(404, `There is no order ${order}`);
    if (coin !== undefined) row.coin = String(coin);
    return settle(row, '1');
  });
  control('rejectDeposit', ({ order }) =>
    settle(
      purchases.find((item) => item.id === String(order)) ?? fail(404, `There is no order ${order}`),
      '2',
    ),
  );
  control(
    'setPlans',
    ({ rows }) => (plans = rows.map((row) => ({ ...plan(row.id, row.coin, row.price), ...row }))),
  );
  control('setAgents', ({ rows }) => (agents = rows));
  control('setPayee', (changes) => (payee = { ...payee, ...changes }));
}

function fail(code, message) {
  throw new Refusal(code, message);
}
