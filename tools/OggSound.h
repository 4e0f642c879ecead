// Sounds for the page as Ogg Vorbis: the browser's mixer decodes it sample for sample, so an effect
// starts with its first sample and a loop joins itself with nothing between its passes (the page's
// MP3 decoder plays an MP3's encoder delay and padding as silence).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tools {

// Mono samples (-1 to 1) at rateHz as Ogg Vorbis bytes of exactly that many samples; empty with
// why set on failure. The same samples give the same bytes on every run.
std::vector<uint8_t> oggVorbisBytes(const std::vector<float>& samples, int rateHz, std::string& why);

}  // namespace tools
