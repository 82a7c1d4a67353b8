// Arbitrary bytes handed to the processor as host state: nothing may crash, and whatever
// state it ends with must still be a readable state with sane parameter values.
#include "engine/PluginProcessor.h"
#include "tests/fuzz/FuzzSupport.h"

#include <cmath>
#include <cstdint>

namespace
{
PluginProcessor* processor = nullptr;
}

extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    fuzzsupport::makePrivateHome();
    fuzzsupport::startJuce();
    processor = new PluginProcessor();   // one instance for the run, as a host keeps it
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
{
    if (size > (std::size_t) 1 << 20)
        return 0;

    processor->setStateInformation (data, (int) size);

    juce::MemoryBlock blob;
    processor->getStateInformation (blob);

    const auto xml = juce::AudioProcessor::getXmlFromBinary (blob.getData(), (int) blob.getSize());

    if (xml == nullptr || xml->getTagName() != "R958")
        fuzzsupport::fail ("the state no longer reads back");

    for (auto* parameter : processor->getParameters())
    {
        const auto value = parameter->getValue();

        if (! (value >= 0.0f && value <= 1.0f))
            fuzzsupport::fail ("a parameter left its range");
    }

    for (auto& id : processor->parameterIdList)
        if (! std::isfinite (processor->parameters.getRawParameterValue (id)->load()))
            fuzzsupport::fail ("a parameter is not a number");

    (void) processor->getExtraProperty ("zk_r958_presetname", "EXTRA");
    (void) processor->stateHasExtraChild();
    return 0;
}
