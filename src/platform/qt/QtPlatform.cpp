/*
 * Builds the desktop platform, seeding Random from Time's tick count; Time is declared before
 * Random, so it already exists when Random is built.
 */
#include "platform/qt/QtPlatform.h"

namespace platform::qt {

QtPlatform::QtPlatform() : Random(Time, Time.HighResolutionTicks()) {}

} // namespace platform::qt
