#pragma once
// The system font: a narrow sans serif at a fixed pixel size, the metrics the
// window designs were drawn for.
#include <QFont>

namespace fw {

// Makes the system font the toolkit's default font. Without any of the narrow
// families installed the toolkit's own font stays, at the system size.
void ApplySystemFont();
// The system font as applied; text sizes are pixel sizes like its own.
QFont SystemFont();

} // namespace fw
