set(CMAKE_SYSTEM_PROCESSOR i686)
include(${CMAKE_CURRENT_LIST_DIR}/mingw.cmake)

# Both widths must compute the same samples, so keep off the x87. This also makes the compiler realign the stack,
# which a 32-bit host aligns to four bytes only.
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse")
