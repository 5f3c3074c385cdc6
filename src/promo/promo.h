#pragma once

// Everything the shell calls of the adverts, the remote switch, analytics and cross-promotion.

#include "promo/ads.h"
#include "promo/analytics.h"
#include "promo/home_icon.h"
#include "promo/icon_list.h"
#include "promo/more_apps.h"
#include "promo/promo_movies.h"
#include "promo/remote_config.h"
#include "promo/services.h"
#include "promo/side_panel.h"
