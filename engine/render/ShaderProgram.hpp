#pragma once
// ShaderProgram: one compiled and linked GL ES 2 program of the quad batcher.

#include <cstdint>
#include <string>

namespace engine {

/// A vertex + fragment shader pair linked with the batcher's fixed attribute
/// slots (position 0, colour 1, texture coordinate 2). Not a Ref: the
/// renderer owns its two programs by value.
class ShaderProgram {
public:
    /// Attribute slots every program is linked with.
    enum Attribute : std::uint32_t { kPosition = 0, kColor = 1, kTexCoord = 2 };

    ShaderProgram() = default;
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;
    ~ShaderProgram();

    /// Compiles and links; false with a "SHADER:" log line naming `label`.
    bool build(const char* label, const char* vertexSource, const char* fragmentSource);
    /// Deletes the program (when the context is still alive).
    void destroy();
    /// Forgets the program name without deleting it (the context is gone).
    void forget() { m_program = 0; }

    std::uint32_t name() const { return m_program; }
    /// Location of the projection uniform (vec4 scale.xy, offset.zw).
    int projectionLocation() const { return m_projection; }

private:
    std::uint32_t compile(const char* label, std::uint32_t type, const char* source);

    std::uint32_t m_program = 0;
    int m_projection = -1;
};

} // namespace engine
