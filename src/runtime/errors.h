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

// Which of the user's inputs an error is about, so that the window can put
// the user back there.
enum class ErrorInput {
    Weight,
    Height,
    WeightUnit,
    HeightUnit,
};

struct RuntimeError {
    ErrorKind kind;
    QString message;
    ErrorInput input = ErrorInput::Weight;
};

// Either a value or the error that stopped it from being made.
template <typename T>
class Expected {
public:
    Expected(T value) : m_value(std::move(value)) {}
    Expected(RuntimeError error) : m_value(std::move(error)) {}

    explicit operator bool() const { return m_value.index() == 0; }
    const T &operator*() const { return std::get<0>(m_value); }
    const T *operator->() const { return &std::get<0>(m_value); }
    const RuntimeError &error() const { return std::get<1>(m_value); }

private:
    std::variant<T, RuntimeError> m_value;
};

} // namespace runtime
