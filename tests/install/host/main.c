/* Compiles the shader file given as argument and prints the ShaderLab text. */
#include <stdio.h>
#include <stdlib.h>

#include <LUMOCompiler.h>

int main(int argc, char** argv) {
  static char source[1 << 20];
  FILE* file = argc == 2 ? fopen(argv[1], "rb") : NULL;
  if (file == NULL) return 2;
  size_t size = fread(source, 1, sizeof source - 1, file);
  fclose(file);
  source[size] = '\0';

  char message[4096];
  int length = 0, copied = 0;
  bool succeeded = false;
  const char* text = CompileLUMO2Lab(source, argv[1], NULL, NULL, 0, message, sizeof message,
                                     &length, &copied, &succeeded);
  if (!succeeded) {
    fprintf(stderr, "%s\n", copied ? message : "compilation failed");
    return 1;
  }
  fputs(text, stdout);
  return 0;
}
