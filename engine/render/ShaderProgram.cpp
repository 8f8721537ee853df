/*
 * Turns a vertex and a fragment source into one linked GL program and holds its name until it is
 * destroyed or forgotten. Each stage must compile before the next step starts, and the members are
 * set only after a good link, so a failed build logs its reason and leaves the object without a
 * program. A current GL context is needed for building.
 */
#include "engine/render/ShaderProgram.hpp"

#include "engine/base/Log.hpp"

#include <GLES2/gl2.h>

#include <vector>

namespace engine {

namespace {

// The buffer holds at least one zero byte, so an object without a log gives an empty string.
std::string infoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> text(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    if (isProgram) glGetProgramInfoLog(object, length, nullptr, text.data());
    else glGetShaderInfoLog(object, length, nullptr, text.data());
    return std::string(text.data());
}

} // namespace

ShaderProgram::~ShaderProgram() { destroy(); }

std::uint32_t ShaderProgram::compile(const char* label, std::uint32_t type, const char* source) {
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        log("SHADER", "%s: %s shader does not compile: %s", label,
            type == GL_VERTEX_SHADER ? "vertex" : "fragment", infoLog(shader, false).c_str());
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

bool ShaderProgram::build(const char* label, const char* vertexSource, const char* fragmentSource) {
    // The old program goes first, so a failed rebuild does not fall back to it.
    destroy();
    GLuint vertex = compile(label, GL_VERTEX_SHADER, vertexSource);
    GLuint fragment = vertex ? compile(label, GL_FRAGMENT_SHADER, fragmentSource) : 0;
    if (!fragment) {
        if (vertex) glDeleteShader(vertex);
        return false;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    // Slots take effect at link time, so they must be bound before glLinkProgram.
    glBindAttribLocation(program, kPosition, "a_position");
    glBindAttribLocation(program, kColor, "a_color");
    glBindAttribLocation(program, kTexCoord, "a_texCoord");
    glLinkProgram(program);
    // GL keeps a deleted shader alive while it is attached, so both go away with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        log("SHADER", "%s: program does not link: %s", label, infoLog(program, true).c_str());
        glDeleteProgram(program);
        return false;
    }
    m_program = program;
    m_projection = glGetUniformLocation(program, "u_projection");
    // glUniform1i writes to the program in use, so this one is made current first, and it stays
    // current on return.
    glUseProgram(program);
    GLint sampler = glGetUniformLocation(program, "u_texture");
    if (sampler >= 0) glUniform1i(sampler, 0);
    return true;
}

void ShaderProgram::destroy() {
    // After forget() the name is 0, so the destructor makes no GL call.
    if (m_program) glDeleteProgram(m_program);
    m_program = 0;
    m_projection = -1;
}

} // namespace engine
