#pragma once
#include "platform/util/VectorBuild.h"

#include <gtest/gtest.h>

#include <string>

// A fixture whose tests run once for each build of the vector code this
// processor runs, that build forced while a test runs: the AVX2 and plain
// builds are tested on an AVX-512 machine too. A suite derives from it and
// is instantiated with VALMORO_EACH_VECTOR_BUILD; its tests are named after
// the build ("EachBuild/Suite.Test/avx2").
class EachVectorBuild : public testing::TestWithParam<VectorBuild::Kind> {
private:
    VectorBuild::Forced m_build{GetParam()};
};

inline std::string VectorBuildTestName(const testing::TestParamInfo<VectorBuild::Kind>& info)
{
    return VectorBuild::Name(info.param);
}

#define VALMORO_EACH_VECTOR_BUILD(suite)                                                                    \
    INSTANTIATE_TEST_SUITE_P(EachBuild, suite, testing::ValuesIn(VectorBuild::Supported()), VectorBuildTestName)
