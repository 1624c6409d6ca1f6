#include "standin/services/Services.h"

#include "runtime/device/DeviceServices.h"
#include "standin/services/AnalyticsLog.h"
#include "standin/services/LocalBilling.h"
#include "standin/services/LocalDeviceId.h"
#include "standin/services/LocalGraphClient.h"
#include "standin/services/LocalPage.h"
#include "standin/services/LocalRating.h"
#include "standin/services/LocalSocial.h"
#include "standin/services/SocialPictures.h"

namespace vq::standin {

void installDeviceServices() {
    DeviceServices& services = deviceServices();
    services.social = make<LocalSocial>();
    services.graph = make<LocalGraphClient>();
    services.billing = make<LocalBilling>();
    services.rating = make<LocalRating>();
    services.deviceId = make<LocalDeviceId>();
    services.page = make<LocalPage>();
    installAnalytics();
    SocialPictures::serve();
}

} // namespace vq::standin
