[
	{
		"WIDTH": 320,
		"HEIGHT": 205,
		"CONTENT": "<body bgcolor='#FFF0CE'><p align='center'><br><img src='http://127.0.0.1:8080/images/logo_fizzwhistle.png' height='56'></p><h3 align='center'><font color='#F0474F'>Thirsty after all that trading?</font></h3><p align='center'><font color='#2B2350'>Crack open a <b>Fizzwhistle</b>,<br>the soda with the loudest bubbles.</font></p><p align='center'><small><font color='#6A6F9A'>A made-up advert for a made-up drink.</font></small></p></body>"
	},
	{
		"WIDTH": 320,
		"HEIGHT": 205,
		"CONTENT": "<body bgcolor='#B8DBEA'><p align='center'><br><img src='http://127.0.0.1:8080/images/logo_palmdoze.png' height='56'></p><h3 align='center'><font color='#27408B'>Take a break from the markets</font></h3><p align='center'><font color='#2B2350'>There is a hammock waiting for you<br>at every <b>Palmdoze</b> hotel.</font></p><p align='center'><small><font color='#4A5590'>A made-up advert for a made-up hotel.</font></small></p></body>"
	}
]
