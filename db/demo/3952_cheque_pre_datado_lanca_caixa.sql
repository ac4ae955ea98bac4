-- Demo data: the pre-dated cheque (charge type 86) posts to the cash book, so putting it into
-- custody and settling it leave their movements in the chosen box.
update tc set tclancx = 'S' where tccod = 86 and coalesce(tclancx, 'N') = 'N';
