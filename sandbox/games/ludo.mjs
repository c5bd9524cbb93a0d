// A scripted Ludo table server: it greets, takes a sign-up and plays a fixed opening (a six brings a token
// out), and a rejoin finds the table a little further on. Play chips only; nothing touches the ledger.
export default function ({ namespace }) {
  const table = namespace('/ludo');
  const tableId = 'LUDO-T1';
  const send = (socket, en, data) => socket.emit(en, { data: { en, data } });

  table.onConnect((socket) => send(socket, 'CONNECTION_SUCCESS', {}));

  table.on('SIGNUP', (socket, request, acknowledge) => {
    const { userId = '', username = 'Player' } = request?.data ?? {};
    acknowledge?.({
      data: { data: { isAbleToReconnect: false, tableState: 'WAITING_FOR_PLAYERS' }, userId, tableId },
    });
    const players = [
      { playerSeatIndex: 0, userId, username, userProfile: '' },
      { playerSeatIndex: 1, userId: 'bot-1', username: 'Rex', userProfile: '' },
    ];
    send(socket, 'JOIN_TABLE', { playerInfo: players, thisPlayerSeatIndex: 0, maxPlayerCount: 2, tableId });
    send(socket, 'USER_TURN_START', { startTurnSeatIndex: 9, diceValue: 3 }); // a seat that does not exist
    send(socket, 'USER_TURN_START', { startTurnSeatIndex: 0, diceValue: 6, movesLeft: 0 });
    send(socket, 'DICE_ANIMATION_STARTED', { startTurnSeatIndex: 0, diceValue: 6 });
    send(socket, 'MOVE_TOKEN', {
      tokenMove: 0,
      movementValue: 6,
      updatedScore: [
        { seatIndex: 0, score: 6 },
        { seatIndex: 1, score: 0 },
      ],
    });
  });

  table.on('RECONNECTION', (socket, request, acknowledge) => {
    const userId = request?.data?.userId ?? '';
    const seat = (seatIndex, username, tokenDetails, score) => ({
      seatIndex,
      userId,
      username,
      tokenDetails,
      score,
    });
    acknowledge?.({
      data: {
        data: {
          isAbleToReconnect: true,
          roomName: tableId,
          numberOfPlayers: 2,
          tableState: 'PLAYING',
          thisPlayerSeatIndex: 0,
          playerInfo: [seat(0, 'Player', [4, -1, -1, -1], 10), seat(1, 'Rex', [-1, -1, -1, -1], 0)],
          userTurnDetails: { currentTurnSeatIndex: 1, remainingTimer: 8, diceValue: 0 },
        },
        userId,
        tableId,
      },
    });
  });
}
