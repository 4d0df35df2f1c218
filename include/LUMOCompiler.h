/* LUMOCompiler: compiles a LUMO shader, together with the built-in LUMO
 * libraries and the libraries the host supplies, into Unity ShaderLab text.
 *
 * The library exports one function, CompileLUMO2Lab, under its plain name
 * (libLUMOCompiler.so, LUMOCompiler.dll). Usable from C and C++. */
#ifndef LUMO_COMPILER_H
#define LUMO_COMPILER_H

/* LUMO_COMPILER_VERSION_MAJOR, _MINOR and _PATCH: the version of the
 * library this header belongs to. */
#include "LUMOCompilerVersion.h"

#ifndef __cplusplus
#include <stdbool.h>
#endif

#if defined(_WIN32)
#if defined(LUMO_COMPILER_EXPORTS)
#define LUMO_COMPILER_API __declspec(dllexport)
#else
#define LUMO_COMPILER_API __declspec(dllimport)
#endif
#else
#define LUMO_COMPILER_API __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Compiles one shader and returns its ShaderLab text.
 *
 * Outcomes (the result, the status message, *outSucceeded):
 *   - success: the ShaderLab text, "Success!!", true;
 *   - empty source: "" at once; the message buffer, *outMessageLength and
 *     *outMessageCopied are not touched;
 *   - a library does not compile: "", that library's compile messages, and
 *     the line "[ShaderCompileError] shader: NAME.\n" on standard output
 *     (NAME its given name); no later library and not the shader are
 *     compiled;
 *   - the shader does not compile: "", "[ShaderCompileError] " followed by
 *     the compile messages;
 *   - a library given as the shader, or a shader given as a library: "",
 *     an empty message;
 *   - generation fails: "", "[ShaderGenerateError] shader: " + shaderName
 *     + " =>" followed by each generation message and "\n";
 *   - an internal failure (out of memory): "",
 *     "[ShaderCompileError] Internal error: " + a short reason + "\n".
 *   Every failure leaves *outSucceeded false. Nothing is thrown.
 *
 * Lifetime of the result: the returned text belongs to the library and
 * stays valid until the next call of CompileLUMO2Lab on the same thread (or
 * the end of that thread); copy it to keep it. Never free it.
 *
 * Pointers: the strings must be valid and NUL-terminated. As a courtesy a
 * null source counts as an empty one, a null shaderName as "", and a
 * library whose name or source is null (or both arrays null) is passed
 * over; null out-parameters are not written.
 *
 * Thread safety: calls may run at the same time on different threads; each
 * thread gets its own result text. The function keeps no state between
 * calls, takes no lock and starts no thread. */
LUMO_COMPILER_API const char* CompileLUMO2Lab(
    /* The shader's LUMO source, NUL-terminated. */
    const char* source,
    /* The shader's name: the file name shown in its compile messages and
     * part of the generation message. NUL-terminated. */
    const char* shaderName,
    /* libraryCount library sources, NUL-terminated; may be null when
     * libraryCount is zero or less. */
    const char** librarySources,
    /* libraryCount library names, same index as librarySources: the file
     * name shown in that library's messages. Of two equal names the first
     * is compiled and the later one is ignored. A shader includes a library
     * by the name declared after "lumolib", not by this one. */
    const char** libraryNames,
    /* The number of host libraries; zero or less means none. */
    int libraryCount,
    /* The caller's buffer for the status message; may be null. */
    char* messageBuffer,
    /* The buffer's size in bytes. The message is copied only when it fits
     * whole with its NUL; otherwise the buffer is not touched. */
    int messageBufferSize,
    /* Receives the message length including its NUL, only when the message
     * was copied. */
    int* outMessageLength,
    /* Receives 1 when the message was copied, else 0. Must be valid. */
    int* outMessageCopied,
    /* Cleared first, set to true on success. Must be valid. */
    bool* outSucceeded);

#ifdef __cplusplus
}
#endif

#endif /* LUMO_COMPILER_H */
