#include "pictures.h"

namespace pg {

Pictures lesson_pictures() { return {}; }

}  // namespace pg
