// SPDX-License-Identifier: MIT
#include "platformenvironment.h"

#include <QtGlobal>

namespace zorkan {

namespace {

constexpr char NoSharedMemory[] = "QT_XCB_NO_MITSHM";

} // namespace

PlatformEnvironment::PlatformEnvironment()
{
    // On X11 the running clock repaints its box ten times a second. Through shared memory
    // each such repaint first waits for a round trip to the X server, which might still be
    // reading the image; that wait cost more than the painting. Sent in the request, the
    // box's few kilobytes need no wait.
    if (!qEnvironmentVariableIsSet(NoSharedMemory)) {
        qputenv(NoSharedMemory, "1");
        m_setSharedMemory = true;
    }
}

PlatformEnvironment::~PlatformEnvironment()
{
    if (m_setSharedMemory)
        qunsetenv(NoSharedMemory);
}

} // namespace zorkan
