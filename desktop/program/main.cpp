/*
 * Parses the command line, locks the data folder, then serves driver commands or plays in a
 * window. Exceptions from either are logged and end the program with status 1.
 */
#include "base/Log.h"
#include "driver/DriverProtocol.h"
#include "launch/CommandLine.h"
#include "launch/DataLock.h"
#include "launch/Launch.h"
#include "screens/Screens.h"
#include "window/Window.h"

#include <malloc.h>

#include <iostream>

int main(int argc, char** argv) {
    using namespace desktop;
    // Left to itself, the allocator keeps the memory of every picture that it has ever decoded.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);

    const auto parsed = parseCommandLine(argc, argv);
    if (const int* status = std::get_if<int>(&parsed)) {
        return *status;
    }
    const auto& options = *std::get_if<Options>(&parsed);
    try {
        // Declared before the driver, so it is released after the driver and its game are
        // destroyed.
        const DataLock lock(dataDirectory(options));
        if (options.drive) {
            Driver driver(options);
            serveCommands(driver, std::cin, std::cout);
        } else {
            playInWindow(options);
        }
    } catch (const std::exception& error) {
        engine::logLine(std::string("stork: ") + error.what());
        return 1;
    }
    return 0;
}
