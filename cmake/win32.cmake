set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)
# This compiler links no thread library, whose imports Windows 95 and NT 4 lack. The tests are made apart, with the
# other one (win32-tests.cmake), since GoogleTest needs it.
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++-win32)
set(CMAKE_RC_COMPILER i686-w64-mingw32-windres)

# The processors of the time have no SSE, and Windows 95 and NT 4 do not keep its registers across a task switch, so
# arithmetic is x87. Every call into the library sets 53-bit precision for its own length, so results do not depend on
# the precision that the host program has chosen. x87 registers also hold a wider exponent than a double, so that an
# intermediate which a double cannot hold would live on in one; -ffloat-store rounds each result to a double as it
# is computed, and every value overflows or loses its digits where it does on the 64-bit width.
set(CMAKE_CXX_FLAGS_INIT "-march=i686 -mfpmath=387 -ffloat-store")
