// Exception: the base of every error this system raises. It carries a message, the class name that
// the status envelope's diagnostic text shows, and optionally the error that caused it.
#pragma once

#include <exception>
#include <memory>
#include <string>

namespace kx {

class Exception : public std::exception {
 public:
  explicit Exception(std::string message) : message_(std::move(message)) {}
  // Wraps the error currently being handled (if any) as the inner cause.
  Exception(std::string message, std::exception_ptr inner)
      : message_(std::move(message)), inner_(std::move(inner)) {}
  ~Exception() override = default;

  const char* what() const noexcept override { return message_.c_str(); }
  const std::string& Message() const { return message_; }
  // Name of the error class as shown in diagnostics ("Exception" for the plain errors).
  virtual const char* ClassName() const { return "Exception"; }
  const std::exception_ptr& Inner() const { return inner_; }

 protected:
  void SetMessage(std::string m) { message_ = std::move(m); }

 private:
  std::string message_;
  std::exception_ptr inner_;
};

// Declares a subclass of Exception whose ClassName is its own name.
#define KX_DECLARE_ERROR_CLASS(Name)                                  \
  class Name : public ::kx::Exception {                               \
   public:                                                            \
    using ::kx::Exception::Exception;                                 \
    const char* ClassName() const override { return #Name; }          \
  }

// Conversion of a text to a number or date failed.
KX_DECLARE_ERROR_CLASS(EConvertError);
// An input/output operation on a file failed.
KX_DECLARE_ERROR_CLASS(EInOutError);

}  // namespace kx
