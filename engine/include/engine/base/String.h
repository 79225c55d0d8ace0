#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Ref.h"

namespace engine {

// An immutable-by-convention text value that can live in an Array or Dictionary.
class String : public Ref {
  public:
    static String* create(std::string value = {});
    static String* createWithFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));
    static String* createWithData(const unsigned char* data, size_t length);

    const std::string& getString() const { return value_; }
    const char* getCString() const { return value_.c_str(); }
    size_t length() const { return value_.size(); }
    void setString(std::string value) { value_ = std::move(value); }

    // Leading integer or number, like the C library's conversions: 0 when there is none.
    int intValue() const;
    int64_t int64Value() const;
    float floatValue() const;
    double doubleValue() const;
    // True for a non-zero number or a text starting with 't', 'T', 'y' or 'Y'.
    bool boolValue() const;

    bool isEqual(const String* other) const { return other && other->value_ == value_; }
    int compare(const char* text) const { return value_.compare(text); }

  private:
    String() = default;
    std::string value_;
};

}  // namespace engine
