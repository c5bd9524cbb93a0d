// The Andar Bahar Plus room: the medallions of Andar Bahar, which it draws 120 units wide.
import { sides } from './AndarBahar.mjs';

export default { pictures: sides(120) };
