#pragma once

/// The instance handle of this DLL, where its images lie. Stored when Windows attaches the DLL, before a host can call
/// anything; null in a program that merely links the bindings.
inline constinit void* moduleHandle = nullptr;
