// A reply is { status, type, body }, built whole before it is sent so that a fault can spoil it.
export const json = (value, status = 200) => ({ status, type: 'json', body: JSON.stringify(value) });
export const html = (body, status = 200) => ({ status, type: 'html', body });
export const notFound = () => html('<h1>404 Not Found</h1>', 404);
