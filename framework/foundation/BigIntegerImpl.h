#pragma once

// The library side of BigInteger; only the framework's number code includes this.

#include <boost/multiprecision/cpp_int.hpp>

#include "framework/foundation/BigInteger.h"

namespace Korvo {

struct BigInteger::Impl {
    boost::multiprecision::cpp_int number;
};

inline const boost::multiprecision::cpp_int& Raw(const BigInteger& value) {
    return value.impl().number;
}

inline BigInteger FromRaw(boost::multiprecision::cpp_int number) {
    return BigInteger(std::make_unique<BigInteger::Impl>(BigInteger::Impl{std::move(number)}));
}

}  // namespace Korvo
