# Build settings that the stored data depends on.
#
# Changing the cipher key, its IV or the integrity prefix makes every save that exists
# unreadable: saved boards, balances and settings read as their defaults afterwards.
# The values below are the development values; a release build passes its own.
set(TALLYPLUNK_CIPHER_KEY "t4llyPlunkD3vKey0123456789abcdef" CACHE STRING "32-byte AES key of stored records")
set(TALLYPLUNK_CIPHER_IV "kV7pQ2xR9mT4wZ1b" CACHE STRING "16-byte AES IV of stored records")
set(TALLYPLUNK_TAG_PREFIX "TallyplunkDevTag2026abcdef_" CACHE STRING "Integrity prefix of stored values: 26 letters or digits, then _")
set(TALLYPLUNK_ANALYTICS_KEY "TPLK7Q2M9R4X8C3V6N1B" CACHE STRING "Analytics client key: 20 upper-case letters and digits")

string(LENGTH "${TALLYPLUNK_CIPHER_KEY}" keyLength)
string(LENGTH "${TALLYPLUNK_CIPHER_IV}" ivLength)
string(LENGTH "${TALLYPLUNK_TAG_PREFIX}" prefixLength)
string(LENGTH "${TALLYPLUNK_ANALYTICS_KEY}" analyticsLength)
if(NOT keyLength EQUAL 32)
  message(FATAL_ERROR "TALLYPLUNK_CIPHER_KEY must be 32 bytes, not ${keyLength}")
endif()
if(NOT ivLength EQUAL 16)
  message(FATAL_ERROR "TALLYPLUNK_CIPHER_IV must be 16 bytes, not ${ivLength}")
endif()
if(NOT TALLYPLUNK_TAG_PREFIX MATCHES "^[A-Za-z0-9]+_$" OR NOT prefixLength EQUAL 27)
  message(FATAL_ERROR "TALLYPLUNK_TAG_PREFIX must be 26 letters or digits followed by _")
endif()
if(NOT TALLYPLUNK_ANALYTICS_KEY MATCHES "^[A-Z0-9]+$" OR NOT analyticsLength EQUAL 20)
  message(FATAL_ERROR "TALLYPLUNK_ANALYTICS_KEY must be 20 upper-case letters and digits")
endif()

configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildSettings.h.in ${PROJECT_BINARY_DIR}/generated/BuildSettings.h @ONLY)
add_library(tallyplunk_settings INTERFACE)
target_include_directories(tallyplunk_settings INTERFACE ${PROJECT_BINARY_DIR}/generated)
target_compile_definitions(tallyplunk_settings INTERFACE
  TALLYPLUNK_SOURCE_DIR="${PROJECT_SOURCE_DIR}" TALLYPLUNK_VERSION="${PROJECT_VERSION}")
