// The pictures of the login and home scenes; downloaded at the first start.
import login from './login.mjs';
import tiles from './tiles.mjs';

export default { pictures: { ...login, ...tiles } };
