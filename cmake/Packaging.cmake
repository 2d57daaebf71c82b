# SPDX-License-Identifier: MIT
# Desktop integration and the Debian package.
