#include "pictures.h"

namespace pg {

Pictures drawing_pictures() { return {}; }

}  // namespace pg
