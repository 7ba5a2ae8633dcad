#include "engine/media/ffmpeg.h"

#include <stdexcept>

#include <dlfcn.h>

namespace engine {

Ffmpeg::Library::Library(const char* name) : handle_(dlopen(name, RTLD_LAZY | RTLD_LOCAL)) {
  if (!handle_) throw std::runtime_error(dlerror());
}

void* Ffmpeg::Library::Find(const char* function) const {
  void* found = dlsym(handle_, function);
  if (!found) throw std::runtime_error(dlerror());
  return found;
}

const Ffmpeg& Ffmpeg::Load() {
  // Code, not state: once loaded it stays for as long as the process does.
  static const Ffmpeg ffmpeg;
  return ffmpeg;
}

}  // namespace engine
