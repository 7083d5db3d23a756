/*
 * Enters the apartment on construction, and leaves it only if entering succeeded.
 */
#include "web/ComApartment.h"

ComApartment::ComApartment(const ComApartmentCalls& comCalls)
    : calls(comCalls), initializeResult(comCalls.initialize()) {}

ComApartment::~ComApartment() {
    if (entered())
        calls.uninitialize();
}
