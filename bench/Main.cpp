/*
 * Measures the cores and then each plug-in file into one report, and exits with failure if a
 * target was missed or a measurement threw an exception.
 */
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "bench/Cases.h"

int main() try {
    bench::Report report;
    bench::measureCores(report);
    for (const bench::ModuleCase& module : bench::kModules) {
        report.heading(module.file);
        bench::measureModule(module, report);
        bench::measurePanel(module, report);
    }
    return report.allMet() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::fprintf(stderr, "Cannot measure this module: %s\n", error.what());
    return EXIT_FAILURE;
}
