#pragma once

// The key that tells style classes apart: the address of a tag owned by
// the class, so equal keys mean the same class in every library.
using StyleType = const void*;
