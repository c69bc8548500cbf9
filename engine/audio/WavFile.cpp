/*
 * Writes float samples as little-endian 16-bit values behind a RIFF header whose data sizes are
 * computed beforehand, so the file goes out front to back without seeking.
 */
#include "engine/audio/WavFile.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>

#include "engine/core/Log.h"

namespace engine {
namespace {
void Put16(std::ofstream& out, uint16_t v) {
  char b[2] = {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
  out.write(b, 2);
}
void Put32(std::ofstream& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
}
}  // namespace

bool WriteWav(const AudioClip& clip, const std::string& path) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  const uint32_t channels = static_cast<uint32_t>(clip.channels());
  const uint32_t dataBytes = static_cast<uint32_t>(clip.samples().size() * 2);
  out.write("RIFF", 4);
  // RIFF counts the bytes after this field: 4 for WAVE, 24 for the format chunk, 8 for the data
  // header, then the samples.
  Put32(out, 36 + dataBytes);
  out.write("WAVEfmt ", 8);
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, static_cast<uint16_t>(channels));
  Put32(out, static_cast<uint32_t>(clip.sampleRate()));
  Put32(out, static_cast<uint32_t>(clip.sampleRate()) * channels * 2);
  Put16(out, static_cast<uint16_t>(channels * 2));
  Put16(out, 16);
  out.write("data", 4);
  Put32(out, dataBytes);
  // Scaling by 32767 keeps both ends within int16_t: 1.0 gives 32767 and -1.0 gives -32767.
  for (float s : clip.samples())
    Put16(out,
          static_cast<uint16_t>(static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f))));
  // Flushing first lets late write errors reach the stream state, where a failed open shows too.
  out.flush();
  if (out) return true;
  Log::Warn("audio: cannot write " + path + " (" + std::strerror(errno) + ")");
  return false;
}

}  // namespace engine
