// The operator's notices to every player.
export default function ({ api, clock, control }) {
  const notices = [
    { msg: 'Welcome! Your table is ready.', image: 'welcome.png' },
    { msg: 'Collect your daily bonus for seven days in a row.', image: 'notice-bonus.png' },
    { msg: 'Rummy tournaments start every evening.', image: 'notice-tournament.png' },
  ].map((notice, index) => ({
    id: String(index + 1),
    url: '',
    added_date: clock.text(),
    updated_date: clock.text(),
    isDeleted: '0',
    ...notice,
  }));

  api.player('api/User/getNotifications', () => ({ notification: [...notices].reverse() }));

  control('notify', ({ msg, image = '' }) => {
    notices.push({
      id: String(notices.length + 1),
      msg,
      image,
      url: '',
      added_date: clock.text(),
      updated_date: clock.text(),
      isDeleted: '0',
    });
  });
  control('clearNotifications', () => notices.splice(0));
}
