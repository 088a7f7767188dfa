// Ends as its argument says, with brindlemax.exe's handler of an uncaught
// exception linked in: "exception" throws a standard exception, "other"
// throws an int, "none" calls std::terminate with nothing thrown.
#include <exception>
#include <stdexcept>
#include <string>

int main(int argc, char** argv)
{
    const std::string how = argc > 1 ? argv[1] : "";
    if (how == "exception")
        throw std::runtime_error("the table is gone");
    if (how == "other")
        throw 42;
    if (how == "none")
        std::terminate();
    return 0;
}
