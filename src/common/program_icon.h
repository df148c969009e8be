#pragma once

#include <QIcon>

namespace common {

// Tarvik's icon, the same on both of its windows: a yellow lightning bolt with
// a black outline and a grey shadow, drawn as a scalable image.
QIcon programIcon();

}  // namespace common
