#pragma once

// The C library's heap, kept near what is in use. Pages of sprites, pictures, sounds and a software renderer's textures
// come and go whole.
namespace engine::Heap {

// One arena for all threads, as only the main one allocates much. Call it before any thread starts.
void UseOneArena();

// Hands back what the heap holds free, and from now on each block of 128 kB or more as it is freed. A window calls it
// once its first picture is up: until then the large blocks of the start-up, freed and asked for again, stay in the
// heap rather than being handed back and touched anew each time.
void HandBackLargeBlocks();

}  // namespace engine::Heap
