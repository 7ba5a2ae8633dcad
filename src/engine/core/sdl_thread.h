#pragma once

namespace engine {

/// SDL keeps an error text for each thread that calls it, but frees only those of the threads that
/// it started itself. After this call, the calling thread's is freed when it ends.
void UseSdlOnThisThread();

}  // namespace engine
