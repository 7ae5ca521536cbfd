#pragma once

namespace BaseFramework {

// Something that can be given up before its memory is.
class IDisposable {
 public:
  virtual ~IDisposable() = default;
  virtual void Dispose() = 0;
};

}  // namespace BaseFramework
