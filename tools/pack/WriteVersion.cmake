# cmake -DVERSION_FILE=version.txt -DOUTPUT=gameplay.version -P WriteVersion.cmake
# The pack's version is one positive integer; the downloader compares it with
# the installed one, so anything else is refused here rather than shipped.
file(READ ${VERSION_FILE} version)
string(STRIP "${version}" version)
if(NOT version MATCHES "^[1-9][0-9]*$")
  message(FATAL_ERROR "${VERSION_FILE} must hold one positive integer, found \"${version}\"")
endif()
file(WRITE ${OUTPUT} "${version}\n")
