# The fuzz targets of the skeleton and particle loaders (included from CMakeLists.txt).
seamlark_fuzzer(fuzz_skeleton SOURCES SkeletonFuzzer.cpp DEPS engine_skeleton)
seamlark_fuzzer(fuzz_atlas SOURCES AtlasFuzzer.cpp DEPS engine_skeleton)
seamlark_fuzzer(fuzz_particles SOURCES ParticleFuzzer.cpp DEPS engine_particles)
