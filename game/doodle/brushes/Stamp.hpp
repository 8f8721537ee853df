#pragma once
// Stamp: places one copy of a stamp picture where the finger goes down.

#include "game/doodle/brushes/Brush.hpp"

#include <string>

namespace doodle {

/// Its file name is a sprite frame name of the stamp atlas ("stamp_7.png"),
/// not a path. Its scale stays 1.0.
class Stamp : public Brush {
  public:
    /// A new, autoreleased Stamp at scale 1.0; set its file name before use.
    static Stamp* create() { return autoreleased(new Stamp()); }

    /// A copy of the frame name.
    virtual std::string getFileName() const { return m_fileName; }
    virtual void setFileName(std::string fileName) { m_fileName = std::move(fileName); }

  private:
    Stamp() : Brush(kBrushTypeStamp) {}
    std::string m_fileName;
};

} // namespace doodle
