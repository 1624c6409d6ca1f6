var ENV={
	"APPLICATION_ID": "standin",
	"MAIN_SERVER_URL": "http://127.0.0.1:8080/gateway",
	"ASSET_SERVER_URL": "http://127.0.0.1:8080/images/",
	"LOCALE": "en_US",
	"ALLOW_BUY_COINS": 1,
	"ALLOW_BUY_LEVERAGE": 1,
	"MISSIONS_ENABLED": true,
	"AB_TEST_COLLECT_LEADS_API": "0",
	"AB_TEST_LAST_SESSION_POPUP": "1",
	"SHARE_LINK": "http://127.0.0.1:8080/",
	"LEAD_PUBLIC_ID": "standin",
	"LEAD_OFFER_ID": "1",
	"MOBILE": true
}