/* A minimal Windows host: loads LUMOCompiler.dll at run time, finds
 * CompileLUMO2Lab by name, compiles one shader file and prints the text.
 * Usage: windows_host SHADER.lumo */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

typedef const char* (*CompileFunction)(const char*, const char*, const char**, const char**, int,
                                       char*, int, int*, int*, _Bool*);

static char* ReadWholeFile(const char* path) {
  FILE* file = fopen(path, "rb");
  if (file == NULL) return NULL;
  if (fseek(file, 0, SEEK_END) != 0) { fclose(file); return NULL; }
  long size = ftell(file);
  if (size < 0 || fseek(file, 0, SEEK_SET) != 0) { fclose(file); return NULL; }
  char* text = (char*)malloc((size_t)size + 1);
  if (text == NULL) { fclose(file); return NULL; }
  size_t got = fread(text, 1, (size_t)size, file);
  fclose(file);
  text[got] = '\0';
  return text;
}

int main(int argc, char** argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: %s SHADER.lumo\n", argv[0]);
    return 2;
  }
  char* source = ReadWholeFile(argv[1]);
  if (source == NULL) {
    fprintf(stderr, "cannot read %s\n", argv[1]);
    return 2;
  }
  HMODULE module = LoadLibraryA("LUMOCompiler.dll");
  if (module == NULL) {
    fprintf(stderr, "cannot load LUMOCompiler.dll\n");
    free(source);
    return 2;
  }
  CompileFunction compile = (CompileFunction)(void*)GetProcAddress(module, "CompileLUMO2Lab");
  if (compile == NULL) {
    fprintf(stderr, "LUMOCompiler.dll has no CompileLUMO2Lab\n");
    FreeLibrary(module);
    free(source);
    return 2;
  }
  char message[4096];
  int length = 0;
  int copied = 0;
  _Bool succeeded = 0;
  const char* text = compile(source, argv[1], NULL, NULL, 0, message, (int)sizeof message,
                             &length, &copied, &succeeded);
  /* Binary mode keeps the line ends as the library wrote them. */
  _setmode(_fileno(stdout), _O_BINARY);
  fwrite(text, 1, strlen(text), stdout);
  fflush(stdout);
  if (copied) fprintf(stderr, "%s\n", message);
  int status = succeeded ? 0 : 1;
  FreeLibrary(module);
  free(source);
  return status;
}
