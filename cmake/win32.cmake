set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)
# This compiler links no thread library, whose imports Windows 95 and NT 4 lack. The tests are made apart, with the
# other one (win32-tests.cmake), since GoogleTest needs it.
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++-win32)
set(CMAKE_RC_COMPILER i686-w64-mingw32-windres)

# The processors of the time have no SSE, and Windows 95 and NT 4 do not keep its registers across a task switch, so
# arithmetic is x87. Every call into the library sets 53-bit precision for its own length, so results do not depend on
# the precision that the host program has chosen. x87 registers also hold a wider exponent than a double, so that an
# intermediate which a double cannot hold would live on in one; -ffloat-store stores each variable as a double, where
# a value too large for one overflows as it does on the 64-bit width. It does not stop a result below the normal
# doubles from being rounded twice, to 53 bits in the register and again to the digits of a subnormal in memory: the
# formula engine multiplies and divides through formula/exact_arithmetic, which rounds such a result once.
set(CMAKE_CXX_FLAGS_INIT "-march=i686 -mfpmath=387 -ffloat-store")
