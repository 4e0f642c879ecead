// Photo shoot, competition stage, scoring and the star popup.
#include "resources/art_wedding.h"

namespace res::wedding {

void registerStage(Registry& r) {}

}  // namespace res::wedding
