#include "drawing/ProgramDrawer.h"

#include <cstring>
#include <map>

#include "drawing/Scene.h"

namespace drawing {

namespace {

// Deletes what one drawing made, whichever way it ends.
struct SGLObjects {
  explicit SGLObjects(const SGLFunctions& functions) : gl(functions) {}
  ~SGLObjects() {
    if (program != 0) gl.glDeleteProgram(program);
    for (GLuint shader : shaders) gl.glDeleteShader(shader);
    if (!buffers.empty()) gl.glDeleteBuffers(static_cast<GLsizei>(buffers.size()), buffers.data());
    if (!textures.empty()) gl.glDeleteTextures(static_cast<GLsizei>(textures.size()), textures.data());
    if (vertexArray != 0) gl.glDeleteVertexArrays(1, &vertexArray);
    if (framebuffer != 0) gl.glDeleteFramebuffers(1, &framebuffer);
  }
  SGLObjects(const SGLObjects&) = delete;
  SGLObjects& operator=(const SGLObjects&) = delete;

  GLuint NewBuffer() {
    GLuint name = 0;
    gl.glGenBuffers(1, &name);
    buffers.push_back(name);
    return name;
  }
  GLuint NewTexture() {
    GLuint name = 0;
    gl.glGenTextures(1, &name);
    textures.push_back(name);
    return name;
  }

  const SGLFunctions& gl;
  GLuint program = 0;
  std::vector<GLuint> shaders;
  std::vector<GLuint> buffers;
  std::vector<GLuint> textures;
  GLuint vertexArray = 0;
  GLuint framebuffer = 0;
};

bool CompileShader(SGLObjects& objects, GLenum kind, const std::string& code, std::string& error) {
  const SGLFunctions& gl = objects.gl;
  const GLuint shader = gl.glCreateShader(kind);
  objects.shaders.push_back(shader);
  const GLchar* text = code.c_str();
  gl.glShaderSource(shader, 1, &text, nullptr);
  gl.glCompileShader(shader);
  GLint compiled = 0;
  gl.glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled == GL_TRUE) {
    gl.glAttachShader(objects.program, shader);
    return true;
  }
  GLint length = 0;
  gl.glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  std::string log(static_cast<size_t>(length > 0 ? length : 1), '\0');
  gl.glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
  error = std::string(kind == GL_VERTEX_SHADER ? "the vertex stage" : "the fragment stage") +
          " does not compile on the driver:\n" + log.c_str();
  return false;
}

bool LinkProgram(SGLObjects& objects, const SProgramSide& side, std::string& error) {
  const SGLFunctions& gl = objects.gl;
  objects.program = gl.glCreateProgram();
  if (!CompileShader(objects, GL_VERTEX_SHADER, side.vertexCode, error) ||
      !CompileShader(objects, GL_FRAGMENT_SHADER, side.fragmentCode, error)) {
    return false;
  }
  for (const auto& [name, location] : side.outputLocations) {
    gl.glBindFragDataLocation(objects.program, static_cast<GLuint>(location), name.c_str());
  }
  std::vector<const GLchar*> captured;
  for (const std::string& name : side.capturedOutputs) captured.push_back(name.c_str());
  if (!captured.empty()) {
    gl.glTransformFeedbackVaryings(objects.program, static_cast<GLsizei>(captured.size()), captured.data(),
                                   GL_INTERLEAVED_ATTRIBS);
  }
  gl.glLinkProgram(objects.program);
  GLint linked = 0;
  gl.glGetProgramiv(objects.program, GL_LINK_STATUS, &linked);
  if (linked == GL_TRUE) return true;
  GLint length = 0;
  gl.glGetProgramiv(objects.program, GL_INFO_LOG_LENGTH, &length);
  std::string log(static_cast<size_t>(length > 0 ? length : 1), '\0');
  gl.glGetProgramInfoLog(objects.program, static_cast<GLsizei>(log.size()), nullptr, log.data());
  error = std::string("the stages do not link on the driver:\n") + log.c_str();
  return false;
}

std::string ResourceName(const SGLFunctions& gl, GLuint program, GLenum interface, GLuint index) {
  char name[256] = {};
  gl.glGetProgramResourceName(program, interface, index, sizeof(name), nullptr, name);
  return name;
}

// Feeds every vertex input of the program with the ramp of its semantic.
bool FeedAttributes(SGLObjects& objects, const SProgramSide& side, std::string& error) {
  const SGLFunctions& gl = objects.gl;
  gl.glGenVertexArrays(1, &objects.vertexArray);
  gl.glBindVertexArray(objects.vertexArray);
  std::map<int, std::uint32_t> semanticByLocation;
  for (const SProgramSide::SAttribute& attribute : side.attributes) {
    const int location = attribute.location != -1 ? attribute.location
                                                   : gl.glGetAttribLocation(objects.program, attribute.name.c_str());
    // An input that the stages do not read is optimised away.
    if (location >= 0) semanticByLocation[location] = attribute.semantic;
  }
  GLint inputs = 0;
  gl.glGetProgramInterfaceiv(objects.program, GL_PROGRAM_INPUT, GL_ACTIVE_RESOURCES, &inputs);
  for (GLint i = 0; i < inputs; ++i) {
    const GLenum property = GL_LOCATION;
    GLint location = -1;
    gl.glGetProgramResourceiv(objects.program, GL_PROGRAM_INPUT, static_cast<GLuint>(i), 1, &property, 1, nullptr,
                              &location);
    const std::string name = ResourceName(gl, objects.program, GL_PROGRAM_INPUT, static_cast<GLuint>(i));
    if (location >= 0 && semanticByLocation.count(location) == 0) {
      error = "the vertex input " + name + " has no ramp";
      return false;
    }
  }
  const int vertices = GridVertexCount();
  for (const auto& [location, semantic] : semanticByLocation) {
    std::vector<float> values;
    values.reserve(static_cast<size_t>(vertices) * 4);
    for (int vertex = 0; vertex < vertices; ++vertex) {
      const Vec4 value = AttributeRamp(semantic, vertex);
      values.insert(values.end(), value.begin(), value.end());
    }
    gl.glBindBuffer(GL_ARRAY_BUFFER, objects.NewBuffer());
    gl.glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(values.size() * sizeof(float)), values.data(),
                    GL_STATIC_DRAW);
    gl.glVertexAttribPointer(static_cast<GLuint>(location), 4, GL_FLOAT, GL_FALSE, 0, nullptr);
    gl.glEnableVertexAttribArray(static_cast<GLuint>(location));
  }
  const std::vector<std::uint32_t>& indices = GridIndices();
  gl.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, objects.NewBuffer());
  gl.glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                  indices.data(), GL_STATIC_DRAW);
  return true;
}

GLuint MakeTexture(SGLObjects& objects, ETextureKind kind, const std::string& key) {
  const SGLFunctions& gl = objects.gl;
  const GLuint texture = objects.NewTexture();
  if (kind == ETextureKind::TEXTURE_2D) {
    gl.glBindTexture(GL_TEXTURE_2D, texture);
    const std::vector<float> texels = Texture2DTexels(key);
    gl.glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, kTextureSize, kTextureSize, 0, GL_RGBA, GL_FLOAT, texels.data());
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    return texture;
  }
  gl.glBindTexture(GL_TEXTURE_CUBE_MAP, texture);
  for (int level = 0; level < CubeLevelCount(); ++level) {
    for (int face = 0; face < 6; ++face) {
      const std::vector<float> texels = CubeFaceTexels(key, face, level);
      const GLsizei size = kTextureSize >> level;
      gl.glTexImage2D(static_cast<GLenum>(GL_TEXTURE_CUBE_MAP_POSITIVE_X + face), level, GL_RGBA32F, size, size, 0,
                      GL_RGBA, GL_FLOAT, texels.data());
    }
  }
  gl.glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  gl.glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  gl.glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl.glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  gl.glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_R, GL_CLAMP_TO_EDGE);
  return texture;
}

// What a uniform of a GL type holds: numbers (rows x columns, columns 1
// for a vector), a texture, or something the programs never receive a
// value for (integers: the blend attributes that the ShaderLab text
// declares beside its inputs), which stays zero.
struct SUniformShape {
  int rows = 0;
  int columns = 0;
  ETextureKind texture = ETextureKind::NONE;
};

bool ShapeOf(GLenum type, SUniformShape& shape) {
  switch (type) {
    case GL_FLOAT: shape = {1, 1}; return true;
    case GL_FLOAT_VEC2: shape = {2, 1}; return true;
    case GL_FLOAT_VEC3: shape = {3, 1}; return true;
    case GL_FLOAT_VEC4: shape = {4, 1}; return true;
    case GL_FLOAT_MAT2: shape = {2, 2}; return true;
    case GL_FLOAT_MAT3: shape = {3, 3}; return true;
    case GL_FLOAT_MAT4: shape = {4, 4}; return true;
    case GL_SAMPLER_2D: shape = {0, 0, ETextureKind::TEXTURE_2D}; return true;
    case GL_SAMPLER_CUBE: shape = {0, 0, ETextureKind::TEXTURE_CUBE}; return true;
    case GL_INT: case GL_INT_VEC2: case GL_INT_VEC3: case GL_INT_VEC4:
    case GL_UNSIGNED_INT: case GL_UNSIGNED_INT_VEC2: case GL_UNSIGNED_INT_VEC3: case GL_UNSIGNED_INT_VEC4:
    case GL_BOOL: case GL_BOOL_VEC2: case GL_BOOL_VEC3: case GL_BOOL_VEC4:
      shape = {0, 0};
      return true;
    default:
      return false;
  }
}

// Runs the vertex stage once per grid vertex and keeps the captured outputs.
bool CaptureVertexOutputs(SGLObjects& objects, SPicture& picture, std::string& error) {
  const SGLFunctions& gl = objects.gl;
  GLint varyings = 0;
  gl.glGetProgramInterfaceiv(objects.program, GL_TRANSFORM_FEEDBACK_VARYING, GL_ACTIVE_RESOURCES, &varyings);
  picture.vertexOutputComponents.clear();
  int stride = 0;
  for (GLint i = 0; i < varyings; ++i) {
    const GLenum property = GL_TYPE;
    GLint type = 0;
    gl.glGetProgramResourceiv(objects.program, GL_TRANSFORM_FEEDBACK_VARYING, static_cast<GLuint>(i), 1, &property, 1,
                              nullptr, &type);
    SUniformShape shape;
    if (!ShapeOf(static_cast<GLenum>(type), shape) || shape.columns != 1) {
      error = "a vertex output has a type that cannot be captured";
      return false;
    }
    picture.vertexOutputComponents.push_back(shape.rows);
    stride += shape.rows;
  }
  const int vertices = GridVertexCount();
  std::vector<float> values(static_cast<size_t>(vertices * stride));
  if (!values.empty()) {
    const GLuint buffer = objects.NewBuffer();
    gl.glBindBuffer(GL_TRANSFORM_FEEDBACK_BUFFER, buffer);
    gl.glBufferData(GL_TRANSFORM_FEEDBACK_BUFFER, static_cast<GLsizeiptr>(values.size() * sizeof(float)), nullptr,
                    GL_STATIC_READ);
    gl.glBindBufferBase(GL_TRANSFORM_FEEDBACK_BUFFER, 0, buffer);
    gl.glEnable(GL_RASTERIZER_DISCARD);
    gl.glUseProgram(objects.program);
    gl.glBeginTransformFeedback(GL_POINTS);
    gl.glDrawArrays(GL_POINTS, 0, vertices);
    gl.glEndTransformFeedback();
    gl.glDisable(GL_RASTERIZER_DISCARD);
    gl.glGetBufferSubData(GL_TRANSFORM_FEEDBACK_BUFFER, 0, static_cast<GLsizeiptr>(values.size() * sizeof(float)),
                          values.data());
  }
  picture.vertexOutputs.assign(picture.vertexOutputComponents.size(), std::vector<float>());
  for (int vertex = 0; vertex < vertices; ++vertex) {
    size_t at = static_cast<size_t>(vertex * stride);
    for (size_t output = 0; output < picture.vertexOutputComponents.size(); ++output) {
      for (int c = 0; c < picture.vertexOutputComponents[output]; ++c) picture.vertexOutputs[output].push_back(values[at++]);
    }
  }
  return true;
}

struct SUniformResource {
  std::string name;  // without the block's prefix and without "[0]"
  GLint type = 0, blockIndex = -1, offset = 0, arrayStride = 0, matrixStride = 0, rowMajor = 0, location = -1;
};

std::vector<SUniformResource> ActiveUniforms(const SGLFunctions& gl, GLuint program) {
  std::vector<std::string> blockNames;
  GLint blocks = 0;
  gl.glGetProgramInterfaceiv(program, GL_UNIFORM_BLOCK, GL_ACTIVE_RESOURCES, &blocks);
  for (GLint i = 0; i < blocks; ++i) blockNames.push_back(ResourceName(gl, program, GL_UNIFORM_BLOCK, static_cast<GLuint>(i)));
  std::vector<SUniformResource> uniforms;
  GLint count = 0;
  gl.glGetProgramInterfaceiv(program, GL_UNIFORM, GL_ACTIVE_RESOURCES, &count);
  const GLenum properties[] = {GL_TYPE, GL_BLOCK_INDEX, GL_OFFSET, GL_ARRAY_STRIDE, GL_MATRIX_STRIDE,
                               GL_IS_ROW_MAJOR, GL_LOCATION};
  for (GLint i = 0; i < count; ++i) {
    SUniformResource u;
    GLint values[7] = {};
    gl.glGetProgramResourceiv(program, GL_UNIFORM, static_cast<GLuint>(i), 7, properties, 7, nullptr, values);
    u.type = values[0];
    u.blockIndex = values[1];
    u.offset = values[2];
    u.arrayStride = values[3];
    u.matrixStride = values[4];
    u.rowMajor = values[5];
    u.location = values[6];
    u.name = ResourceName(gl, program, GL_UNIFORM, static_cast<GLuint>(i));
    if (u.blockIndex >= 0 && static_cast<size_t>(u.blockIndex) < blockNames.size()) {
      const std::string prefix = blockNames[static_cast<size_t>(u.blockIndex)] + ".";
      if (u.name.rfind(prefix, 0) == 0) u.name.erase(0, prefix.size());
    }
    if (u.name.size() > 3 && u.name.compare(u.name.size() - 3, 3, "[0]") == 0) u.name.erase(u.name.size() - 3);
    uniforms.push_back(u);
  }
  return uniforms;
}

// Writes numbers into a block's bytes as the block's layout says; a matrix
// value is given in mathematical order.
bool WriteNumbers(std::vector<unsigned char>& bytes, const SUniformResource& u, const SUniformShape& shape,
                  const SUniformValue& value, bool transposeMatrices, std::string& error) {
  const auto put = [&bytes](size_t at, float x) {
    if (at + sizeof(float) <= bytes.size()) std::memcpy(bytes.data() + at, &x, sizeof(float));
  };
  if (shape.columns == 1) {
    if (value.numbers.size() < static_cast<size_t>(shape.rows)) {
      error = "the value of " + u.name + " has too few components";
      return false;
    }
    for (int i = 0; i < shape.rows; ++i) put(static_cast<size_t>(u.offset + 4 * i), value.numbers[static_cast<size_t>(i)]);
    return true;
  }
  const int n = shape.rows;
  if (value.numbers.size() != static_cast<size_t>(n * n)) {
    error = "the value of " + u.name + " is no " + std::to_string(n) + "x" + std::to_string(n) + " matrix";
    return false;
  }
  for (int row = 0; row < n; ++row) {
    for (int column = 0; column < n; ++column) {
      // The matrix that the stages see, element (row, column).
      const float x = transposeMatrices ? value.numbers[static_cast<size_t>(column * n + row)]
                                        : value.numbers[static_cast<size_t>(row * n + column)];
      const int at = u.rowMajor != 0 ? u.offset + row * u.matrixStride + 4 * column
                                     : u.offset + column * u.matrixStride + 4 * row;
      put(static_cast<size_t>(at), x);
    }
  }
  return true;
}

bool FeedUniforms(SGLObjects& objects, const SProgramSide& side, std::string& error) {
  const SGLFunctions& gl = objects.gl;
  const GLuint program = objects.program;
  GLint blocks = 0;
  gl.glGetProgramInterfaceiv(program, GL_UNIFORM_BLOCK, GL_ACTIVE_RESOURCES, &blocks);
  std::vector<std::vector<unsigned char>> blockBytes(static_cast<size_t>(blocks));
  for (GLint i = 0; i < blocks; ++i) {
    const GLenum property = GL_BUFFER_DATA_SIZE;
    GLint size = 0;
    gl.glGetProgramResourceiv(program, GL_UNIFORM_BLOCK, static_cast<GLuint>(i), 1, &property, 1, nullptr, &size);
    blockBytes[static_cast<size_t>(i)].assign(static_cast<size_t>(size), 0);
  }
  std::map<std::string, GLint> unitByTexture;
  for (const SUniformResource& u : ActiveUniforms(gl, program)) {
    SUniformShape shape;
    if (!ShapeOf(static_cast<GLenum>(u.type), shape)) {
      error = "the uniform " + u.name + " has a type the drawing does not feed";
      return false;
    }
    if (shape.rows == 0 && shape.texture == ETextureKind::NONE) continue;
    SUniformValue value;
    if (!side.lookUp(u.name, shape.rows, shape.texture, value)) {
      error = "no value for the uniform " + u.name;
      return false;
    }
    if (shape.texture != ETextureKind::NONE) {
      if (value.texture != shape.texture) {
        error = "the uniform " + u.name + " is given no texture of its kind";
        return false;
      }
      const std::string key = value.textureKey + (shape.texture == ETextureKind::TEXTURE_CUBE ? " cube" : " 2D");
      auto unit = unitByTexture.find(key);
      if (unit == unitByTexture.end()) {
        const GLint next = static_cast<GLint>(unitByTexture.size());
        gl.glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + next));
        MakeTexture(objects, shape.texture, value.textureKey);
        unit = unitByTexture.emplace(key, next).first;
      }
      gl.glProgramUniform1i(program, u.location, unit->second);
      continue;
    }
    if (u.blockIndex < 0 || u.blockIndex >= blocks) {
      error = "the uniform " + u.name + " lies outside any uniform block";
      return false;
    }
    if (!WriteNumbers(blockBytes[static_cast<size_t>(u.blockIndex)], u, shape, value, side.matricesFromHlsl, error)) {
      return false;
    }
  }
  for (GLint i = 0; i < blocks; ++i) {
    const std::vector<unsigned char>& bytes = blockBytes[static_cast<size_t>(i)];
    const GLuint buffer = objects.NewBuffer();
    gl.glBindBuffer(GL_UNIFORM_BUFFER, buffer);
    gl.glBufferData(GL_UNIFORM_BUFFER, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), GL_STATIC_DRAW);
    gl.glUniformBlockBinding(program, static_cast<GLuint>(i), static_cast<GLuint>(i));
    gl.glBindBufferBase(GL_UNIFORM_BUFFER, static_cast<GLuint>(i), buffer);
  }
  return true;
}

bool MakeTargets(SGLObjects& objects, int colourTargets, std::string& error) {
  const SGLFunctions& gl = objects.gl;
  gl.glGenFramebuffers(1, &objects.framebuffer);
  gl.glBindFramebuffer(GL_FRAMEBUFFER, objects.framebuffer);
  std::vector<GLenum> drawBuffers;
  for (int i = 0; i < colourTargets; ++i) {
    gl.glBindTexture(GL_TEXTURE_2D, objects.NewTexture());
    gl.glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, kPictureSize, kPictureSize, 0, GL_RGBA, GL_FLOAT, nullptr);
    gl.glFramebufferTexture2D(GL_FRAMEBUFFER, static_cast<GLenum>(GL_COLOR_ATTACHMENT0 + i), GL_TEXTURE_2D,
                              objects.textures.back(), 0);
    drawBuffers.push_back(static_cast<GLenum>(GL_COLOR_ATTACHMENT0 + i));
  }
  gl.glBindTexture(GL_TEXTURE_2D, objects.NewTexture());
  gl.glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT32F, kPictureSize, kPictureSize, 0, GL_DEPTH_COMPONENT,
                  GL_FLOAT, nullptr);
  gl.glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, objects.textures.back(), 0);
  gl.glDrawBuffers(static_cast<GLsizei>(drawBuffers.size()), drawBuffers.data());
  if (gl.glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    error = "the float render targets are incomplete";
    return false;
  }
  const float clear[4] = {kClearColor, kClearColor, kClearColor, kClearColor};
  for (int i = 0; i < colourTargets; ++i) gl.glClearBufferfv(GL_COLOR, i, clear);
  const float farthest = 1.0f;
  gl.glClearBufferfv(GL_DEPTH, 0, &farthest);
  return true;
}

}  // namespace

bool DrawProgram(const SGLFunctions& gl, const SProgramSide& side, SPicture& picture, std::string& error) {
  SGLObjects objects(gl);
  while (gl.glGetError() != GL_NO_ERROR) {
  }
  // Cube maps are filtered across their faces, as the engine's Direct3D
  // class devices always do. The state is set before any texture of the
  // draw is made: llvmpipe's vertex stage takes a change of it only into
  // the samplers of textures made afterwards, so enabling it just before
  // the draw left the first draw of the process (the GLSL side) filtering
  // each face on its own and the second (the Cg side) across faces.
  gl.glEnable(GL_TEXTURE_CUBE_MAP_SEAMLESS);
  // The render targets are made before the textures, whose units then stay
  // as the uniforms set them.
  if (!LinkProgram(objects, side, error) || !FeedAttributes(objects, side, error) ||
      !MakeTargets(objects, side.colourTargets, error) || !FeedUniforms(objects, side, error) ||
      !CaptureVertexOutputs(objects, picture, error)) {
    return false;
  }
  gl.glViewport(0, 0, kPictureSize, kPictureSize);
  gl.glDisable(GL_CULL_FACE);
  gl.glDisable(GL_BLEND);
  gl.glEnable(GL_DEPTH_TEST);
  gl.glDepthFunc(GL_ALWAYS);
  gl.glDepthMask(GL_TRUE);
  gl.glUseProgram(objects.program);
  gl.glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(GridIndices().size()), GL_UNSIGNED_INT, nullptr);
  gl.glPixelStorei(GL_PACK_ALIGNMENT, 1);
  const size_t pixels = static_cast<size_t>(kPictureSize) * kPictureSize;
  picture.targets.assign(static_cast<size_t>(side.colourTargets), std::vector<float>(pixels * 4));
  for (int i = 0; i < side.colourTargets; ++i) {
    gl.glReadBuffer(static_cast<GLenum>(GL_COLOR_ATTACHMENT0 + i));
    gl.glReadPixels(0, 0, kPictureSize, kPictureSize, GL_RGBA, GL_FLOAT, picture.targets[static_cast<size_t>(i)].data());
  }
  picture.depth.assign(pixels, 0.0f);
  gl.glReadPixels(0, 0, kPictureSize, kPictureSize, GL_DEPTH_COMPONENT, GL_FLOAT, picture.depth.data());
  gl.glUseProgram(0);
  gl.glBindFramebuffer(GL_FRAMEBUFFER, 0);
  const GLenum status = gl.glGetError();
  if (status != GL_NO_ERROR) {
    error = "OpenGL reported error " + std::to_string(status) + " while drawing";
    return false;
  }
  return true;
}

}  // namespace drawing
