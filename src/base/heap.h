// How the program asks the system for memory.
#pragma once

namespace pluvenna {

// Building a scene and setting up a software renderer touch a few hundred megabytes, much of it only for a
// moment. Each fresh page of that is a trip to the kernel, which in a virtual machine costs more than all
// the work done in it. This has the allocator keep what is freed for the next use, and take its memory in
// huge pages where the system offers them. Call it early, before there are other threads.
void PrepareHeap();

}  // namespace pluvenna
