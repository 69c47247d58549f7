// Skeletons whose size is what breaks a loader: the input gives a recipe (up to 50,000 bones in
// a chain, a star or a mix, slots on them, timelines naming them, repeated names) and the target
// writes the JSON, megabytes of it when asked. A loader that looks names up one by one takes
// minutes on such files; the run's time limit per input catches it.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/base/Log.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::setLogToStderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    // Mostly small skeletons, which run fast and explore the loader; huge ones when asked.
    const bool huge = in.ConsumeBool();
    const int bones = in.ConsumeIntegralInRange<int>(1, huge ? 50000 : 500);
    const int chainEvery = in.ConsumeIntegralInRange<int>(1, 64);  // 1: one long chain
    const int slotEvery = in.ConsumeIntegralInRange<int>(1, 16);
    const int timelineEvery = in.ConsumeIntegralInRange<int>(1, 64);
    const int nameRepeatsEvery = in.ConsumeIntegralInRange<int>(0, 1000);  // 0: every name unique
    auto name = [&](int i) {
        return "b" + std::to_string(nameRepeatsEvery && i % nameRepeatsEvery == 0 ? 0 : i);
    };
    std::string json = "{\"bones\":[{\"name\":\"b0\"}";
    json.reserve(size_t(bones) * 48);
    for (int i = 1; i < bones; ++i) {
        const int parent = i % chainEvery == 0 ? 0 : i - 1;
        json += ",{\"name\":\"" + name(i) + "\",\"parent\":\"" + name(parent) + "\",\"rotation\":" +
                std::to_string(i % 360) + "}";
    }
    json += "],\"slots\":[";
    bool first = true;
    for (int i = 0; i < bones; i += slotEvery) {
        json += std::string(first ? "" : ",") + "{\"name\":\"s" + std::to_string(i) + "\",\"bone\":\"" + name(i) + "\"}";
        first = false;
    }
    json += "],\"animations\":{\"a\":{\"bones\":{";
    first = true;
    for (int i = 0; i < bones; i += timelineEvery) {
        json += std::string(first ? "" : ",") + "\"" + name(i) +
                "\":{\"rotate\":[{\"time\":0,\"angle\":0},{\"time\":1,\"angle\":" + std::to_string(i % 90) + "}]}";
        first = false;
    }
    json += "}}}}";
    json += in.ConsumeRemainingBytesAsString();  // trailing noise: the text may stop being JSON
    auto skeletonData = engine::SkeletonData::parse(json, 1.f);
    if (!skeletonData) return 0;
    engine::Skeleton skeleton(skeletonData);
    skeleton.updateWorldTransform();
    (void)skeletonData->findBone(name(bones - 1));
    return 0;
}
