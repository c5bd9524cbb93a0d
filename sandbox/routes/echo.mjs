// A call and a namespace that belong to no game, for trying out the client's network code.
export default function ({ api, namespace }) {
  api.open('api/echo', ({ fields }) => ({ fields }));

  const room = namespace('/echo');
  room.io.use((socket, next) => next(socket.handshake.auth.refuse && new Error('Not welcome')));
  room.on('shout', (socket, text) => room.emit('echo', text));
  room.on('echo', (socket, ...args) => {
    if (typeof args.at(-1) === 'function') args.pop()(...args);
    else socket.emit('echo', ...args);
  });
}
