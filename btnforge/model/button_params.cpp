#include "btnforge/model/button_params.h"
