/*
 * mesa_link: compiles and links pairs of GLSL stages on a real driver,
 * Mesa's software rasteriser llvmpipe, in a desktop OpenGL 4.3 core
 * context on the surfaceless EGL platform (no window system, no GPU).
 *
 *   mesa_link VERTEX.vert FRAGMENT.frag [VERTEX.vert FRAGMENT.frag]...
 *   mesa_link --list FILE   (FILE: one "VERTEX FRAGMENT" path pair a line)
 *
 * Prints one line per pair, "ok N" or "fail N", N counting pairs from 0;
 * after a "fail" line the shader and program info logs follow, each line
 * indented by two blanks. Exit status: 0 when every pair links, 1 when one
 * does not, 2 when no context can be made or a file cannot be read.
 */
#define EGL_EGLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GL/gl.h>
#include <GL/glext.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static char* ReadFile(const char* path) {
  FILE* file = fopen(path, "rb");
  if (file == NULL) return NULL;
  if (fseek(file, 0, SEEK_END) != 0) {
    fclose(file);
    return NULL;
  }
  const long size = ftell(file);
  rewind(file);
  char* text = size >= 0 ? malloc((size_t)size + 1) : NULL;
  if (text == NULL || fread(text, 1, (size_t)size, file) != (size_t)size) {
    free(text);
    fclose(file);
    return NULL;
  }
  text[size] = '\0';
  fclose(file);
  return text;
}

/* Prints a log with every line indented by two blanks. */
static void PrintIndented(const char* label, const char* log) {
  if (log == NULL || log[0] == '\0') return;
  printf("  %s:\n", label);
  const char* line = log;
  while (*line != '\0') {
    const char* end = strchr(line, '\n');
    const size_t length = end != NULL ? (size_t)(end - line) : strlen(line);
    printf("  %.*s\n", (int)length, line);
    line += length + (end != NULL ? 1 : 0);
  }
}

static GLuint Compile(GLenum kind, const char* source, char* log, GLsizei logSize) {
  GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, NULL);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  log[0] = '\0';
  glGetShaderInfoLog(shader, logSize, NULL, log);
  if (compiled != GL_TRUE) {
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

/* 0 when the pair links, 1 when not, 2 when a file cannot be read. */
static int LinkPair(int index, const char* vertexPath, const char* fragmentPath) {
  static char vertexLog[65536];
  static char fragmentLog[65536];
  static char programLog[65536];
  char* vertexSource = ReadFile(vertexPath);
  char* fragmentSource = ReadFile(fragmentPath);
  if (vertexSource == NULL || fragmentSource == NULL) {
    fprintf(stderr, "mesa_link: cannot read %s or %s\n", vertexPath, fragmentPath);
    free(vertexSource);
    free(fragmentSource);
    return 2;
  }
  const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource, vertexLog, sizeof vertexLog);
  const GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource, fragmentLog, sizeof fragmentLog);
  free(vertexSource);
  free(fragmentSource);
  int result = 1;
  programLog[0] = '\0';
  if (vertex != 0 && fragment != 0) {
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    glGetProgramInfoLog(program, sizeof programLog, NULL, programLog);
    result = linked == GL_TRUE ? 0 : 1;
    glDeleteProgram(program);
  }
  if (vertex != 0) glDeleteShader(vertex);
  if (fragment != 0) glDeleteShader(fragment);
  printf("%s %d\n", result == 0 ? "ok" : "fail", index);
  if (result != 0) {
    PrintIndented(vertex == 0 ? "vertex stage (not compiled)" : "vertex stage", vertexLog);
    PrintIndented(fragment == 0 ? "fragment stage (not compiled)" : "fragment stage", fragmentLog);
    PrintIndented("program", programLog);
  }
  return result;
}

static int MakeContext(void) {
  /* The software rasteriser, whatever the machine has. */
  setenv("GALLIUM_DRIVER", "llvmpipe", 0);
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
  EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, NULL);
  EGLint major = 0;
  EGLint minor = 0;
  if (display == EGL_NO_DISPLAY || !eglInitialize(display, &major, &minor)) {
    fprintf(stderr, "mesa_link: no surfaceless EGL display (Mesa's libegl-mesa0)\n");
    return 0;
  }
  if (!eglBindAPI(EGL_OPENGL_API)) {
    fprintf(stderr, "mesa_link: EGL cannot bind desktop OpenGL\n");
    return 0;
  }
  const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_NONE};
  EGLConfig config = NULL;
  EGLint configs = 0;
  if (!eglChooseConfig(display, configAttributes, &config, 1, &configs) || configs == 0) config = NULL;
  const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 4, EGL_CONTEXT_MINOR_VERSION, 3,
                                      EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                      EGL_NONE};
  EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
  if (context == EGL_NO_CONTEXT || !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
    fprintf(stderr, "mesa_link: no OpenGL 4.3 core context (error 0x%x)\n", eglGetError());
    return 0;
  }
  return 1;
}

int main(int argc, char** argv) {
  if (argc < 2) {
    fprintf(stderr, "usage: mesa_link VERTEX FRAGMENT [VERTEX FRAGMENT]... | mesa_link --list FILE\n");
    return 2;
  }
  if (!MakeContext()) return 2;
  int status = 0;
  if (strcmp(argv[1], "--list") == 0) {
    FILE* list = argc > 2 ? fopen(argv[2], "rb") : NULL;
    if (list == NULL) {
      fprintf(stderr, "mesa_link: cannot read the list\n");
      return 2;
    }
    static char vertexPath[4096];
    static char fragmentPath[4096];
    int index = 0;
    while (fscanf(list, "%4095s %4095s", vertexPath, fragmentPath) == 2) {
      const int result = LinkPair(index++, vertexPath, fragmentPath);
      if (result > status) status = result;
    }
    fclose(list);
  } else {
    if (argc % 2 == 0) {
      fprintf(stderr, "mesa_link: stages come in pairs\n");
      return 2;
    }
    for (int i = 1; i + 1 < argc; i += 2) {
      const int result = LinkPair((i - 1) / 2, argv[i], argv[i + 1]);
      if (result > status) status = result;
    }
  }
  fflush(stdout);
  return status;
}
