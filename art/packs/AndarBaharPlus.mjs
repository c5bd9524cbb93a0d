// The Andar Bahar Plus room: the medallions of Andar Bahar.
import { sides } from './AndarBahar.mjs';

export default { pictures: sides };
