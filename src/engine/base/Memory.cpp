/*
 * With glibc, trims free heap memory; elsewhere it does nothing.
 */
#include "engine/base/Memory.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

void ReturnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}
