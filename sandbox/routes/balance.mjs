export default function ({ api, ledger }) {
  api.player('api/User/wallet', ({ player }) => ledger.wallets(player));
}
