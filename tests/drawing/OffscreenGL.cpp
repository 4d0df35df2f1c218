#include "drawing/OffscreenGL.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <memory>

namespace drawing {

namespace {

// Makes the context current on this thread; the display and the context
// live until the process ends.
bool MakeContext(std::string& why) {
  const auto getPlatformDisplay =
      reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
  if (getPlatformDisplay == nullptr) {
    why = "EGL has no eglGetPlatformDisplayEXT";
    return false;
  }
  EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  EGLint major = 0;
  EGLint minor = 0;
  if (display == EGL_NO_DISPLAY || eglInitialize(display, &major, &minor) != EGL_TRUE) {
    why = "EGL's surfaceless platform cannot be initialised (install libegl-dev and libgl1-mesa-dri)";
    return false;
  }
  if (eglBindAPI(EGL_OPENGL_API) != EGL_TRUE) {
    why = "EGL does not offer desktop OpenGL";
    return false;
  }
  const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 4, EGL_CONTEXT_MINOR_VERSION, 3,
                               EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                               EGL_NONE};
  EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
  if (context == EGL_NO_CONTEXT) {
    why = "no OpenGL 4.3 core context without a configuration (EGL error " + std::to_string(eglGetError()) +
          ")";
    return false;
  }
  if (eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context) != EGL_TRUE) {
    why = "the OpenGL context cannot be made current";
    return false;
  }
  return true;
}

}  // namespace

const COffscreenGL* COffscreenGL::Get(std::string& why) {
  static std::string failure;
  static const std::unique_ptr<COffscreenGL> instance = [] {
    if (!MakeContext(failure)) return std::unique_ptr<COffscreenGL>();
    auto made = std::make_unique<COffscreenGL>();
    SGLFunctions& f = made->functions;
#define LUMO_DRAWING_LOAD(type, name)                                           \
  f.name = reinterpret_cast<type>(eglGetProcAddress(#name));                    \
  if (f.name == nullptr) {                                                      \
    failure = "the OpenGL function " #name " is missing";                       \
    return std::unique_ptr<COffscreenGL>();                                     \
  }
    LUMO_DRAWING_GL_FUNCTIONS(LUMO_DRAWING_LOAD)
#undef LUMO_DRAWING_LOAD
    return made;
  }();
  why = failure;
  return instance.get();
}

std::string COffscreenGL::Renderer() const {
  const GLubyte* renderer = functions.glGetString(GL_RENDERER);
  const GLubyte* version = functions.glGetString(GL_VERSION);
  return std::string(renderer != nullptr ? reinterpret_cast<const char*>(renderer) : "?") + ", " +
         (version != nullptr ? reinterpret_cast<const char*>(version) : "?");
}

}  // namespace drawing
