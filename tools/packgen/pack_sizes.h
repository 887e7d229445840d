// What the pictures weigh at 1x as written and at 2x in each form tried, and
// how far the written 2x copies are from what was drawn (bench/pack_bytes.sh
// prints these). With `sheetDir` it also draws a contact sheet of the most
// changed places, drawn beside written, into sheetDir/"worst-2x.png".
#pragma once

#include <string>

#include "pictures.h"
#include "quantise.h"

namespace pg {

bool print_sizes(const Pictures& pics, const std::string& sheetDir);

}  // namespace pg
