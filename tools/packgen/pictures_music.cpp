#include "pictures.h"

namespace pg {

Pictures music_pictures() { return {}; }

}  // namespace pg
