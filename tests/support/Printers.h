#pragma once

#include "runtime/TData.h"

#include <ostream>

namespace rt {

// How failed expectations show a value: kind and content.
inline void PrintTo(const TData& value, std::ostream* out)
{
    switch (value.kind()) {
    case TData::Kind::Null:
        *out << "null";
        break;
    case TData::Kind::Int:
        *out << "int " << value.toInt();
        break;
    case TData::Kind::Real:
        *out << "real " << value.toReal();
        break;
    case TData::Kind::Str:
        *out << "str \"" << value.toStr() << '"';
        break;
    }
}

} // namespace rt
