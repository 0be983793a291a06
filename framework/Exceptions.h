#pragma once
#include <stdexcept>

namespace fw {

// Raised when code uses an object that is not there.
class NilObjectException : public std::runtime_error {
  public:
    NilObjectException() : std::runtime_error("NilObjectException") {}
    explicit NilObjectException(const char* what) : std::runtime_error(what) {}
};

// Raised when code names a row, column or item that is not there.
class OutOfBoundsException : public std::runtime_error {
  public:
    OutOfBoundsException() : std::runtime_error("OutOfBoundsException") {}
};

// The object behind p, or a NilObjectException when there is none.
template <class P> auto& Deref(const P& p) {
    if (!p) throw NilObjectException();
    return *p;
}

} // namespace fw
