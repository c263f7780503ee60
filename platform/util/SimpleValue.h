#pragma once
#include <memory>
#include <string>
#include <variant>

// An object carried inside a SimpleValue (for example a drawing's level
// list); the receiver finds its kind with dynamic_cast.
class SimpleValueObject {
public:
    virtual ~SimpleValueObject() = default;
};

// One value of a small set of kinds: a number, an unsigned integer, a
// boolean, a text or a shared nested object. Reading a value as another
// number kind converts it; reading a text or an object as a number gives 0.
class SimpleValue {
public:
    SimpleValue() = default;
    explicit SimpleValue(double value) : m_value(value) {}
    explicit SimpleValue(unsigned value) : m_value(value) {}
    explicit SimpleValue(bool value) : m_value(value) {}
    explicit SimpleValue(std::wstring value) : m_value(std::move(value)) {}
    explicit SimpleValue(std::shared_ptr<SimpleValueObject> value) : m_value(std::move(value)) {}

    // In the order of the constructors.
    enum class Kind { Empty, Number, Unsigned, Bool, Text, Object };

    Kind GetKind() const { return static_cast<Kind>(m_value.index()); }
    bool IsEmpty() const { return GetKind() == Kind::Empty; }
    double AsDouble() const;
    unsigned AsUnsigned() const;
    bool AsBool() const;
    // A number is written as it would print; other kinds give "".
    std::wstring AsText() const;
    const std::shared_ptr<SimpleValueObject>& AsObject() const;

    bool operator==(const SimpleValue&) const = default;

private:
    std::variant<std::monostate, double, unsigned, bool, std::wstring, std::shared_ptr<SimpleValueObject>> m_value;
};
