// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/lessons/setting_text.h"

namespace bahnwender::testing {

// A setting of the four sliders by their positions, as the tests write them.
inline SharedSetting SettingAt(int b1, int b3, int spread, int target)
{
    SharedSetting setting;
    setting.fieldB1Position = b1;
    setting.fieldB3Position = b3;
    setting.dispersionPosition = spread;
    setting.targetTop = target;
    return setting;
}

} // namespace bahnwender::testing
