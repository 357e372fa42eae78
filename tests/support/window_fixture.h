// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/physics/field_map.h"
#include "core/texts/translator.h"
#include "core/window/window_model.h"
#include "tests/support/field_map_picture.h"

#include <gtest/gtest.h>

namespace bahnwender::testing {

// A window's model over the real field map, in German with the decimal
// comma, as the window tests start from.
class WindowFixture : public ::testing::Test {
protected:
    FieldMapPicture picture;
    FieldMap fieldMap{picture.view()};
    SourceTexts german;
    WindowModel model{fieldMap, german, ","};
};

} // namespace bahnwender::testing
