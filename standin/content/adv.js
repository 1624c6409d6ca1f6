[
	{
		"WIDTH": 320,
		"HEIGHT": 180,
		"CONTENT": "<body bgcolor='#FFF0CE'><h2 align='center'><br><font color='#F0474F'>Thirsty after all that trading?</font></h2><p align='center'><font color='#2B2350'>Crack open a <b>Fizzwhistle</b>,<br>the soda with the loudest bubbles.</font></p><p align='center'><small><font color='#6A6F9A'>A made-up advert for a made-up drink.</font></small></p></body>"
	},
	{
		"WIDTH": 320,
		"HEIGHT": 180,
		"CONTENT": "<body bgcolor='#B8DBEA'><h2 align='center'><br><font color='#27408B'>Take a break from the markets</font></h2><p align='center'><font color='#2B2350'>There is a hammock waiting for you<br>at every <b>Palmdoze</b> hotel.</font></p><p align='center'><small><font color='#4A5590'>A made-up advert for a made-up hotel.</font></small></p></body>"
	}
]
