#pragma once

// The forms of the room editors, for the tests that reach their widgets.
#include "ui_attributeroom.h"
#include "ui_widgetattribute231.h"
#include "ui_widgetattribute232.h"
#include "ui_widgetattribute233.h"
#include "ui_widgetattribute235.h"
#include "ui_widgetroom.h"
#include "ui_widgetroomfavoritemodify.h"
