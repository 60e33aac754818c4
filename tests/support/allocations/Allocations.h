#pragma once

#include <functional>

// A program that calls these gets an operator new that they can watch. Both see all threads.

/// How many times `work` allocates.
int countAllocations(const std::function<void()>& work);

/// Runs `work` with memory that runs out after `granted` allocations.
void withMemoryFor(int granted, const std::function<void()>& work);
