/*
 * Holds two sets of constants, integer codes and query strings, that are matched by name alone.
 * Nothing in the code ties a code to its query, so a new notification that is tracked needs an
 * entry in both sets.
 */
#pragma once

namespace bramble {

// Local notification codes and the tracking query that each carries. The badge has no query.
class NotificationList {
public:
    // Keep each code distinct, since the number is what tells one notification from another.
    static constexpr int CODE_NOTIF_WP_1 = 110001;
    static constexpr int CODE_NOTIF_WP_2 = 110002;
    static constexpr int CODE_NOTIF_WP_3 = 110003;
    static constexpr int CODE_NOTIF_WP_4 = 110004;
    static constexpr int CODE_NOTIF_ICON = 110005;
    static constexpr int CODE_NOTIF_TICKETS = 110006;
    static constexpr int CODE_NOTIF_DELIVERY_SHEEP = 110007;
    static constexpr int CODE_NOTIF_DELIVERY_ITEM = 110008;

    // The text has no leading "?" or "&", so code that appends it to a link must supply the
    // separator.
    static constexpr const char* UTM_NOTIF_WP_1 = "utm_source=notification&utm_medium=wp&utm_campaign=WP1";
    static constexpr const char* UTM_NOTIF_WP_2 = "utm_source=notification&utm_medium=wp&utm_campaign=WP2";
    static constexpr const char* UTM_NOTIF_WP_3 = "utm_source=notification&utm_medium=wp&utm_campaign=WP3";
    static constexpr const char* UTM_NOTIF_WP_4 = "utm_source=notification&utm_medium=wp&utm_campaign=WP4";
    static constexpr const char* UTM_NOTIF_TICKET =
        "utm_source=notification&utm_medium=actions&utm_campaign=tickets";
    static constexpr const char* UTM_NOTIF_DELIVERY_SHEEP =
        "utm_source=notification&utm_medium=actions&utm_campaign=deliverysheep";
    static constexpr const char* UTM_NOTIF_DELIVERY_ITEM =
        "utm_source=notification&utm_medium=actions&utm_campaign=deliveryitem";
};

} // namespace bramble
