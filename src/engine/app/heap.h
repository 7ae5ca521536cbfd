#pragma once

namespace engine {

// Has the C library keep the heap near what is in use: one arena for all threads, as only the main one allocates
// much, and blocks of 128 kB and more handed back to the system once they are freed. Pages of sprites, pictures,
// sounds and a software renderer's textures come and go whole. Call it before any thread starts.
void KeepHeapSmall();

}  // namespace engine
