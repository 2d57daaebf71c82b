// SPDX-License-Identifier: MIT
// Settings Qt's platform layer reads while the application object is being built.
#pragma once

#include <QByteArray>

namespace zorkan {

// Made just before the QApplication and dropped once it exists: the settings hold for this
// process, and programs it starts later (the mail client) do not inherit them. A setting the
// user made in the environment is kept as it is.
class PlatformEnvironment
{
public:
    PlatformEnvironment();
    ~PlatformEnvironment();
    PlatformEnvironment(const PlatformEnvironment &) = delete;
    PlatformEnvironment &operator=(const PlatformEnvironment &) = delete;

private:
    bool m_setSharedMemory = false;
};

} // namespace zorkan
