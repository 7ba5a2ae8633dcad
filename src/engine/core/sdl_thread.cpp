/*
 * Ties SDL's cleanup for a thread to a thread-local object's destructor.
 */
#include "engine/core/sdl_thread.h"

#include <SDL_thread.h>

namespace engine {

void UseSdlOnThisThread() {
  struct Cleaner {
    ~Cleaner() { SDL_TLSCleanup(); }
  };
  thread_local const Cleaner cleaner;
}

}  // namespace engine
