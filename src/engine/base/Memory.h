#pragma once

/// Hands the pages of the heap that nothing uses back to the system, in every thread's part of it. Worth its few
/// milliseconds where much has just been freed, such as a location that was left: blocks freed on the workers'
/// threads are otherwise kept for those threads, and stay resident.
void ReturnFreedMemory();
