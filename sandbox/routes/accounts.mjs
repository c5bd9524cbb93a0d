// Login, sign-up with an OTP, guests, password resets, the profile and the settings that come with it.
import { paise } from '../lib/money.mjs';
import { Refusal } from '../lib/refusal.mjs';

const GUEST_MONEY = 1000; // rupees of play money
const SWITCHES = `teen_patti dragon_tiger andar_bahar point_rummy private_rummy pool_rummy deal_rummy
  private_table custom_boot seven_up_down car_roulette jackpot_teen_patti animal_roulette color_prediction
  color_prediction_vertical poker head_tails red_vs_black ludo_local ludo_online ludo_computer bacarate
  jhandi_munda roulette tournament_rummy Aviator aviator_vertical Lottery`
  .trim()
  .split(/\s+/);

export default function (sandbox) {
  const { api, accounts, ledger, banners, clock, random, control } = sandbox;
  const otps = new Map(); // otp id -> { mobile, otp, purpose }
  const luck = random.fork('otp');
  const switches = Object.fromEntries(SWITCHES.map((name) => [name, '1']));

  const setting = () => ({
    min_redeem: '100',
    share_text: 'Join me at the tables for a game!',
    dollar: '83.50',
    referral_link: `${sandbox.origin}/invite`,
  });

  /** What login and profile replies carry besides the row. */
  const profile = (player) => ({
    user_data: [accounts.row(player)],
    user_kyc: player.kyc ? [player.kyc] : [],
    user_bank_details: player.bank ? [player.bank] : [],
    avatar: accounts.avatars,
    setting: setting(),
    notification_image: 'welcome.png',
    app_banner: banners.map((banner, index) => ({ id: String(index + 1), banner })),
  });

  function sendOtp(mobile, purpose) {
    const id = otps.size + 1;
    const otp = String(luck.int(1000, 9999));
    otps.set(id, { mobile, otp, purpose });
    console.log(`OTP for ${mobile}: ${otp}`);
    return id;
  }

  function checkOtp({ otp_id, otp, mobile }, purpose) {
    const sent = otps.get(Number(otp_id));
    if (!sent || sent.purpose !== purpose || sent.mobile !== mobile || sent.otp !== otp)
      throw new Refusal(404, 'Invalid OTP');
    otps.delete(Number(otp_id));
  }

  api.open('api/User/login', ({ fields }) => {
    const player = accounts.find({ mobile: fields.mobile ?? '' });
    if (!player || !fields.mobile || player.password !== fields.password)
      throw new Refusal(404, 'Invalid mobile number or password');
    accounts.newToken(player);
    return { ...profile(player), message: 'Login Successfully' };
  });

  api.open('api/User/send_otp', ({ fields }) => {
    if (!/^\d{10}$/.test(fields.mobile ?? '')) throw new Refusal(404, 'Invalid Mobile Number');
    if (accounts.find({ mobile: fields.mobile })) throw new Refusal(404, 'Mobile Number Already Registered');
    return { otp_id: sendOtp(fields.mobile, 'register'), message: 'OTP Sent' };
  });

  api.open('api/User/register', ({ fields }) => {
    checkOtp(fields, 'register');
    if (accounts.find({ mobile: fields.mobile })) throw new Refusal(404, 'Mobile Number Already Registered');
    const referrer = fields.referral_code
      ? accounts.find({ referral_code: fields.referral_code })
      : undefined;
    if (fields.referral_code && !referrer) throw new Refusal(404, 'Invalid Referral Code');
    const player = accounts.create({
      name: fields.name,
      mobile: fields.mobile,
      password: fields.password,
      gender: fields.gender,
      source: fields.app,
      referred_by: referrer?.id ?? '0',
    });
    return { user_id: player.id, token: player.token, message: 'Registered Successfully' };
  });

  api.open('api/user/guest_register', ({ fields }) => {
    if (!/^[0-9a-f-]{36}$/.test(fields.unique_token ?? '')) throw new Refusal(404, 'Invalid Device');
    const player = accounts.create({ unique_token: fields.unique_token, user_category: 'guest' });
    player.name = `Guest ${player.id}`;
    ledger.credit(player, paise(GUEST_MONEY), { source: 'Guest Play Money', pocket: 'bonus' });
    return { user_id: player.id, token: player.token, message: 'Welcome, guest' };
  });

  api.open('api/User/forgot_password', ({ fields }) => {
    if (!fields.mobile || !accounts.find({ mobile: fields.mobile }))
      throw new Refusal(404, 'Mobile Number Not Registered');
    return { otp_id: String(sendOtp(fields.mobile, 'reset')), message: 'OTP sent to your mobile number' };
  });

  api.open('api/User/update_password', ({ fields }) => {
    checkOtp(fields, 'reset');
    if (!fields.new_password) throw new Refusal(404, 'Enter a new password');
    accounts.find({ mobile: fields.mobile }).password = fields.new_password;
    return { message: 'Password Updated Successfully' };
  });

  api.player('api/User/profile', ({ player, fields }) => {
    player.fcm = fields.fcm ?? '';
    return profile(player);
  });

  api.player('api/user/setting', () => ({
    ...setting(),
    notification_image: 'welcome.png',
    app_banner: banners.map((banner, index) => ({ id: String(index + 1), banner })),
    avatar: accounts.avatars,
  }));

  api.open('api/User/randomBoatUsers', () => ({
    List: accounts
      .filter({ user_type: '1' })
      .slice(0, 5)
      .map((player) => accounts.row(player)),
  }));

  api.player('api/user/game_on_off', () => ({
    game_setting: { id: '1', ...switches, maintainance: '0', added_date: clock.text(), isDeleted: '0' },
  }));

  control('lastOtp', ({ mobile }) => [...otps.values()].filter((sent) => sent.mobile === mobile).at(-1)?.otp);
  control('switchGame', ({ name, on }) => {
    if (!(name in switches)) throw new Error(`There is no switch ${name}`);
    switches[name] = on ? '1' : '0';
  });
}
