#include <cstdlib>

#include "bench/Cases.h"

int main() {
    bench::Report report;
    bench::measureCores(report);
    return report.allMet() ? EXIT_SUCCESS : EXIT_FAILURE;
}
