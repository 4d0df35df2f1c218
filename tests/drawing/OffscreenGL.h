// An OpenGL 4.3 core context without a window (Mesa's EGL surfaceless
// platform, llvmpipe), and the GL entry points the drawing tests call,
// loaded through eglGetProcAddress.
#pragma once

#include <GL/glcorearb.h>

#include <string>

namespace drawing {

// The GL functions used, as X(type, name) pairs.
#define LUMO_DRAWING_GL_FUNCTIONS(X)                                      \
  X(PFNGLGETSTRINGPROC, glGetString)                                      \
  X(PFNGLGETERRORPROC, glGetError)                                        \
  X(PFNGLCREATESHADERPROC, glCreateShader)                                \
  X(PFNGLSHADERSOURCEPROC, glShaderSource)                                \
  X(PFNGLCOMPILESHADERPROC, glCompileShader)                              \
  X(PFNGLGETSHADERIVPROC, glGetShaderiv)                                  \
  X(PFNGLGETSHADERINFOLOGPROC, glGetShaderInfoLog)                        \
  X(PFNGLDELETESHADERPROC, glDeleteShader)                                \
  X(PFNGLCREATEPROGRAMPROC, glCreateProgram)                              \
  X(PFNGLATTACHSHADERPROC, glAttachShader)                                \
  X(PFNGLBINDFRAGDATALOCATIONPROC, glBindFragDataLocation)                \
  X(PFNGLLINKPROGRAMPROC, glLinkProgram)                                  \
  X(PFNGLGETPROGRAMIVPROC, glGetProgramiv)                                \
  X(PFNGLGETPROGRAMINFOLOGPROC, glGetProgramInfoLog)                      \
  X(PFNGLDELETEPROGRAMPROC, glDeleteProgram)                              \
  X(PFNGLUSEPROGRAMPROC, glUseProgram)                                    \
  X(PFNGLGETATTRIBLOCATIONPROC, glGetAttribLocation)                      \
  X(PFNGLGETPROGRAMINTERFACEIVPROC, glGetProgramInterfaceiv)              \
  X(PFNGLGETPROGRAMRESOURCENAMEPROC, glGetProgramResourceName)            \
  X(PFNGLGETPROGRAMRESOURCEIVPROC, glGetProgramResourceiv)                \
  X(PFNGLUNIFORMBLOCKBINDINGPROC, glUniformBlockBinding)                  \
  X(PFNGLPROGRAMUNIFORM1IPROC, glProgramUniform1i)                        \
  X(PFNGLGENVERTEXARRAYSPROC, glGenVertexArrays)                          \
  X(PFNGLBINDVERTEXARRAYPROC, glBindVertexArray)                          \
  X(PFNGLDELETEVERTEXARRAYSPROC, glDeleteVertexArrays)                    \
  X(PFNGLGENBUFFERSPROC, glGenBuffers)                                    \
  X(PFNGLBINDBUFFERPROC, glBindBuffer)                                    \
  X(PFNGLBINDBUFFERBASEPROC, glBindBufferBase)                            \
  X(PFNGLBUFFERDATAPROC, glBufferData)                                    \
  X(PFNGLDELETEBUFFERSPROC, glDeleteBuffers)                              \
  X(PFNGLVERTEXATTRIBPOINTERPROC, glVertexAttribPointer)                  \
  X(PFNGLENABLEVERTEXATTRIBARRAYPROC, glEnableVertexAttribArray)          \
  X(PFNGLGENTEXTURESPROC, glGenTextures)                                  \
  X(PFNGLBINDTEXTUREPROC, glBindTexture)                                  \
  X(PFNGLACTIVETEXTUREPROC, glActiveTexture)                              \
  X(PFNGLTEXIMAGE2DPROC, glTexImage2D)                                    \
  X(PFNGLTEXPARAMETERIPROC, glTexParameteri)                              \
  X(PFNGLDELETETEXTURESPROC, glDeleteTextures)                            \
  X(PFNGLGENFRAMEBUFFERSPROC, glGenFramebuffers)                          \
  X(PFNGLBINDFRAMEBUFFERPROC, glBindFramebuffer)                          \
  X(PFNGLFRAMEBUFFERTEXTURE2DPROC, glFramebufferTexture2D)                \
  X(PFNGLCHECKFRAMEBUFFERSTATUSPROC, glCheckFramebufferStatus)            \
  X(PFNGLDELETEFRAMEBUFFERSPROC, glDeleteFramebuffers)                    \
  X(PFNGLDRAWBUFFERSPROC, glDrawBuffers)                                  \
  X(PFNGLREADBUFFERPROC, glReadBuffer)                                    \
  X(PFNGLREADPIXELSPROC, glReadPixels)                                    \
  X(PFNGLPIXELSTOREIPROC, glPixelStorei)                                  \
  X(PFNGLVIEWPORTPROC, glViewport)                                        \
  X(PFNGLENABLEPROC, glEnable)                                            \
  X(PFNGLDISABLEPROC, glDisable)                                          \
  X(PFNGLDEPTHFUNCPROC, glDepthFunc)                                      \
  X(PFNGLDEPTHMASKPROC, glDepthMask)                                      \
  X(PFNGLCLEARBUFFERFVPROC, glClearBufferfv)                              \
  X(PFNGLDRAWELEMENTSPROC, glDrawElements)                                \
  X(PFNGLDRAWARRAYSPROC, glDrawArrays)                                    \
  X(PFNGLTRANSFORMFEEDBACKVARYINGSPROC, glTransformFeedbackVaryings)      \
  X(PFNGLBEGINTRANSFORMFEEDBACKPROC, glBeginTransformFeedback)            \
  X(PFNGLENDTRANSFORMFEEDBACKPROC, glEndTransformFeedback)                \
  X(PFNGLGETBUFFERSUBDATAPROC, glGetBufferSubData)                        \
  X(PFNGLFINISHPROC, glFinish)

struct SGLFunctions {
#define LUMO_DRAWING_DECLARE(type, name) type name = nullptr;
  LUMO_DRAWING_GL_FUNCTIONS(LUMO_DRAWING_DECLARE)
#undef LUMO_DRAWING_DECLARE
};

// The current context of the process and its functions. Made on first use
// and kept until the process ends (a test process draws on one context).
class COffscreenGL {
 public:
  // The context, or null with the reason in `why` when no OpenGL 4.3 core
  // context can be made.
  static const COffscreenGL* Get(std::string& why);

  const SGLFunctions& gl() const { return functions; }
  std::string Renderer() const;

 private:
  SGLFunctions functions;
};

}  // namespace drawing
