// The Andar Bahar Plus room: the Andar Bahar medallions and shoe.
import { sides } from './AndarBahar.mjs';

export default { pictures: sides };
