/*
 * Cuts one code text into sixteen numbers by running it through chains of three elements. The
 * constructor makes each chain's copy, hexadecimal reader and exclusive-or, then links them, so
 * the text entering the hub passes stage by stage to the matching outer output.
 */
#include "preview/CodeSplitter.h"

#include "runtime/Convertor.h"
#include "runtime/Copy.h"
#include "runtime/Hub.h"
#include "runtime/Math.h"

#include <array>

namespace preview {

namespace {

struct PickChain {
    rt::THICopy* copy = nullptr;
    rt::THIConvertor* hexReader = nullptr;
    rt::THIMath* maskXor = nullptr;
};

// Pick k takes the two hexadecimal digits of code group k, "$xx,".
constexpr std::int32_t pickPosition(int k)
{
    // Groups are four characters long and the first digit is character 2: in "$3F,$06," k = 1
    // gives 6, where "06" starts.
    return 2 + 4 * k;
}

} // namespace

CodeSplitter::CodeSplitter(rt::THIMultiElement& host) : Container(host)
{
    auto& pickHub = make<rt::THIHub>(1, picks);
    std::array<PickChain, picks> chains;
    for (int k = 0; k < picks; ++k)
        chains[k] = {
            &make<rt::THICopy>(rt::THICopy::Settings{.position = pickPosition(k), .count = 2}),
            &make<rt::THIConvertor>(rt::THIConvertor::Mode::HexToInt),
            &make<rt::THIMath>(rt::THIMath::Settings{.firstOperand = 0.0, .secondOperand = 0.0}),
        };

    link(outer().onEvent(0), pickHub.in(0));
    for (int k = 0; k < picks; ++k) {
        const PickChain& chain = chains[k];
        link(pickHub.out(k), chain.copy->doCopy);
        link(chain.copy->onCopy, chain.hexReader->doConvert);
        link(chain.hexReader->onResult, chain.maskXor->doOperation);
        link(chain.maskXor->onResult, outer().doWork(k));
        link(chain.maskXor->secondOperand, outer().getData(0));
    }
}

} // namespace preview
