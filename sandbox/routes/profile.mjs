// The account pages: name, e-mail and picture, the password, KYC, and the bank and crypto details.
import { Refusal } from '../lib/refusal.mjs';

export default function ({ api, uploads }) {
  /** A picture that was sent is kept; "" leaves the old one. */
  const picture = (base64, old = '') => (base64 ? uploads.keep(base64) : old);

  api.player('api/user/update_profile', ({ player, fields }) => {
    if (!fields.name?.trim()) throw new Refusal(404, 'Enter a name');
    player.name = fields.name.trim();
    player.email = fields.email ?? player.email;
    player.profile_pic = picture(fields.profile_pic, player.profile_pic);
    return { message: 'Profile Updated' };
  });

  api.player('api/user/change_password', ({ player, fields }) => {
    if (player.password !== fields.old_password) throw new Refusal(406, 'Old Password Is Wrong');
    if (!fields.new_password) throw new Refusal(406, 'Enter a new password');
    player.password = fields.new_password;
    return { message: 'Password Changed Successfully' };
  });

  api.player('api/user/update_bank_details', ({ player, fields }) => {
    const bank = (player.bank ??= {
      bank_name: '',
      ifsc_code: '',
      acc_holder_name: '',
      acc_no: '',
      passbook_img: '',
      crypto_address: '',
      crypto_wallet_type: '',
      crypto_qr: '',
    });
    if ('crypto_address' in fields) {
      bank.crypto_address = fields.crypto_address;
      bank.crypto_wallet_type = fields.crypto_wallet_type ?? '';
      bank.crypto_qr = picture(fields.crypto_qr, bank.crypto_qr);
      return { message: 'Crypto Details Updated' };
    }
    for (const name of ['bank_name', 'ifsc_code', 'acc_holder_name', 'acc_no'])
      bank[name] = fields[name] ?? '';
    bank.passbook_img = picture(fields.passbook_img, bank.passbook_img);
    return { message: 'Bank Details Updated' };
  });

  api.player('api/user/update_kyc', ({ player, fields }) => {
    if (!/^\d{12}$/.test(fields.aadhar_no ?? '')) throw new Refusal(404, 'Invalid Aadhaar Number');
    if (!/^[A-Z]{5}[0-9]{4}[A-Z]$/.test(fields.pan_no ?? '')) throw new Refusal(404, 'Invalid PAN Number');
    player.kyc = {
      aadhar_no: fields.aadhar_no,
      aadhar_img: picture(fields.aadhar_img, player.kyc?.aadhar_img),
      pan_no: fields.pan_no,
      pan_img: picture(fields.pan_img, player.kyc?.pan_img),
    };
    return { message: 'KYC Submitted Successfully' };
  });
}
