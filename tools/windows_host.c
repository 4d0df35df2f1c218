/* A minimal Windows host: loads LUMOCompiler.dll at run time, finds
 * CompileLUMO2Lab by name, compiles one shader file and prints the text on
 * standard output, the status message on standard error, as lumoc does.
 *
 *   windows_host SHADER.lumo
 *
 * Exit status: 0 success, 1 the compiler reported a failure, 2 bad usage,
 * an unreadable file or a missing DLL. */
#include <fcntl.h>
#include <io.h>
#include <stdbool.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <windows.h>

/* The exported function as declared in LUMOCompiler.h. The host does not
 * link the import library, so it names the type itself. */
typedef const char* (*CompileFunction)(const char* source, const char* shaderName,
                                       const char** librarySources, const char** libraryNames,
                                       int libraryCount, char* messageBuffer,
                                       int messageBufferSize, int* outMessageLength,
                                       int* outMessageCopied, bool* outSucceeded);

/* Reads a whole file, NUL-terminated; NULL when it cannot be read or holds
 * a NUL byte (the library takes NUL-terminated texts). */
static char* ReadWholeFile(const char* path) {
  FILE* file = fopen(path, "rb");
  if (file == NULL) return NULL;
  size_t size = 0;
  size_t capacity = 4096;
  char* text = (char*)malloc(capacity);
  while (text != NULL) {
    size += fread(text + size, 1, capacity - size - 1, file);
    if (size + 1 < capacity) break;
    char* larger = (char*)realloc(text, capacity * 2);
    if (larger == NULL) free(text);
    text = larger;
    capacity *= 2;
  }
  bool failed = ferror(file) != 0;
  fclose(file);
  if (text == NULL) return NULL;
  text[size] = '\0';
  if (failed || strlen(text) != size) {
    free(text);
    return NULL;
  }
  return text;
}

/* Large enough for the longest message of a big shader; a message that does
 * not fit is not copied at all. */
static char g_message[1 << 20];

int main(int argc, char** argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: %s SHADER.lumo\n", argv[0]);
    return 2;
  }
  char* source = ReadWholeFile(argv[1]);
  if (source == NULL) {
    fprintf(stderr, "windows_host: cannot read %s\n", argv[1]);
    return 2;
  }
  /* The application's own directory is searched first. */
  HMODULE module = LoadLibraryA("LUMOCompiler.dll");
  if (module == NULL) {
    fprintf(stderr, "windows_host: cannot load LUMOCompiler.dll (error %lu)\n",
            (unsigned long)GetLastError());
    free(source);
    return 2;
  }
  /* Through the generic function type, as ISO C allows no cast between
   * function and object pointers. */
  CompileFunction compile =
      (CompileFunction)(void (*)(void))GetProcAddress(module, "CompileLUMO2Lab");
  if (compile == NULL) {
    fprintf(stderr, "windows_host: LUMOCompiler.dll has no CompileLUMO2Lab\n");
    FreeLibrary(module);
    free(source);
    return 2;
  }

  int length = 0;
  int copied = 0;
  bool succeeded = false;
  const char* text = compile(source, argv[1], NULL, NULL, 0, g_message, (int)sizeof g_message,
                             &length, &copied, &succeeded);

  /* Binary mode keeps the line ends as the library wrote them. */
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
  if (copied && length > 1) {
    fputs(g_message, stderr);
    if (g_message[length - 2] != '\n') fputc('\n', stderr);
  }
  /* The text stays valid until the next call on this thread: write it
   * before anything else calls the library, and before unloading it. */
  fwrite(text, 1, strlen(text), stdout);
  int status = succeeded ? 0 : 1;
  if (fflush(stdout) != 0) status = 2;
  FreeLibrary(module);
  free(source);
  return status;
}
