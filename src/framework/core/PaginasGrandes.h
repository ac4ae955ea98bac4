#pragma once
// A large buffer filled right after it is allocated (tens of thousands of rows read at once)
// touches a fresh page every 4 KiB, and each first touch costs a page fault: for a 70 MB
// selection that is some 17 000 faults, which on a loaded machine take longer than reading the
// rows. PreferirPaginasGrandes asks the system to back the buffer's whole 2 MiB blocks with huge
// pages (Linux transparent huge pages, where the system allows them), so the same buffer costs a
// few dozen faults. The contents and the buffer's owner do not change; elsewhere, for a buffer
// without a whole 2 MiB block, or when the system declines, nothing happens.
#include <cstddef>
#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#endif

inline void PreferirPaginasGrandes(void *inicio, std::size_t bytes)
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr std::uintptr_t bloco = std::uintptr_t(2) << 20;
    const auto comeco = reinterpret_cast<std::uintptr_t>(inicio);
    const std::uintptr_t de = (comeco + bloco - 1) & ~(bloco - 1), ate = (comeco + bytes) & ~(bloco - 1);
    if (inicio && ate > de) madvise(reinterpret_cast<void *>(de), ate - de, MADV_HUGEPAGE);
#else
    (void)inicio;
    (void)bytes;
#endif
}
