/** @file
 * Version reports. Each writes a terminated text, cut to `size` bytes, and answers 0, or E00_MEM_ERROR when
 * fewer than 2 bytes stay free behind the text. A size below 2 writes nothing.
 * The _print forms send the same text to standard output. */
#pragma once

#include "kxsdk/base.h"

/** The major version of the headers. */
#define KX_VERSION_MAJOR 3
/** The minor version. */
#define KX_VERSION_MINOR 1
/** The patch level. */
#define KX_VERSION_PATCH 66

KX_BEGIN_DECLS

/** The library's version, branch and names. */
KX_API KxResult kx_version_kxsdk(char* buffer, int32_t size);
/** The same, to standard output. */
KX_API KxResult kx_version_kxsdk_print(void);

/** What it was built with. */
KX_API KxResult kx_version_options(char* buffer, int32_t size);
/** The same, to standard output. */
KX_API KxResult kx_version_options_print(void);

/** The libraries it uses: the version compiled against beside the version found at run time. */
KX_API KxResult kx_version_libraries(char* buffer, int32_t size);
/** The same, to standard output. */
KX_API KxResult kx_version_libraries_print(void);

/** The compile flags: an empty text. */
KX_API KxResult kx_version_cflags(char* buffer, int32_t size);
/** The same, to standard output. */
KX_API KxResult kx_version_cflags_print(void);

/** The version, the options and the libraries, between empty lines. */
KX_API KxResult kx_version_all(char* buffer, int32_t size);
/** The same, to standard output. */
KX_API KxResult kx_version_all_print(void);

KX_END_DECLS
