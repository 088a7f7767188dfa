#pragma once

#include "convert/CharacterTable.h"
#include "runtime/Operand.h"
#include "runtime/Scheme.h"

namespace convert {

// THiMultiReplace: on any trigger reads its text and its table text, and
// raises the text converted by the table (parsed afresh on every run). Both
// reads follow the operand rule: the text point, else the trigger; the list
// point, else the default list when it is not empty, else what is left of
// the trigger.
class THiMultiReplace : public rt::Element {
public:
    struct Settings {
        TableSyntax syntax;
        std::string defaultList;
    };

    THiMultiReplace() : THiMultiReplace(Settings{}) {}
    explicit THiMultiReplace(Settings settings)
        : syntax_(std::move(settings.syntax)), defaultList_(rt::settingUnlessEmpty(settings.defaultList))
    {
    }

    const rt::EventInput doReplace{[this](rt::TData trigger) {
        const std::string source = rt::readOperand(text, std::nullopt, trigger).toStr();
        const std::string table = rt::readOperand(list, defaultList_, trigger).toStr();
        onResult.fire(convertText(source, table, syntax_));
    }};
    rt::EventOutput onResult;
    rt::DataInput text;
    rt::DataInput list;

private:
    TableSyntax syntax_;
    rt::Setting defaultList_;
};

} // namespace convert
