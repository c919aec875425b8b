#pragma once

#include <QString>

#include <utility>
#include <variant>

namespace runtime {

// The program's one failure signal. Handlers return it instead of throwing;
// whoever gets it last reports it (see errorreport.h) and the program goes on.
enum class ErrorKind {
    NotANumber,     // a text that does not read as a finite number
    OutOfRange,     // a number that the calculation cannot take (0 or less)
    NoSelection,    // a unit list whose text matches none of its entries
    FloatingPoint,  // an overflow or invalid operation in the arithmetic
};

struct Error {
    ErrorKind kind;
    QString message;
};

// Either a value or the error that stopped it from being made.
template <typename T, typename E = Error>
class Expected {
public:
    Expected(T value) : m_value(std::move(value)) {}
    Expected(E error) : m_value(std::move(error)) {}

    explicit operator bool() const { return m_value.index() == 0; }
    const T &operator*() const { return std::get<0>(m_value); }
    const T *operator->() const { return &std::get<0>(m_value); }
    const E &error() const { return std::get<1>(m_value); }

private:
    std::variant<T, E> m_value;
};

} // namespace runtime
